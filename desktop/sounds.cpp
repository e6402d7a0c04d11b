#include "sounds.h"

#include "pictures.h"

#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QLibrary>
#include <QTimer>

#include <cstdio>

namespace desktop {

namespace {

// Why the module is not the one its build recorded beside it (its size and SHA-256, in
// "module.sum"); empty when it is, or when it cannot be read at all, which loading reports.
// A module cut short would be mapped past its end as it loads, and the program would die of
// a bus error.
QString whyNotWhole(const QString& path) {
    QFile module(path);
    if (!module.open(QIODevice::ReadOnly))
        return {};
    QFile record(path + ".sum");
    if (!record.open(QIODevice::ReadOnly))
        return QString("the sound module %1 has no record of its size and SHA-256 (%2)")
            .arg(path, record.errorString());
    const QList<QByteArray> fields = record.readAll().simplified().split(' ');
    bool sized = false;
    const qint64 size = fields.size() == 2 ? fields[0].toLongLong(&sized) : 0;
    if (!sized)
        return QString("the record %1 of the sound module is damaged").arg(record.fileName());
    if (module.size() != size)
        return QString("the sound module %1 is damaged: %2 bytes, not the %3 it was built with")
            .arg(path)
            .arg(module.size())
            .arg(size);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&module) || digest.result().toHex() != fields[1].toLower())
        return QString("the sound module %1 is damaged: its SHA-256 is not the one it was "
                       "built with")
            .arg(path);
    return {};
}

} // namespace

Sounds::Sounds(GameWindow& game) : game(game) {
    game.form.installEventFilter(this);
}

Sounds::~Sounds() {
    game.cues.playOn(nullptr);
}

// The frame reaches the screen once its paint event has been handled.
bool Sounds::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        game.form.removeEventFilter(this);
        QTimer::singleShot(0, this, &Sounds::load);
    }
    return false;
}

void Sounds::load() {
    const QString path = AppPath() + "/sound/libmypabu_sounds.so";
    if (const QString why = whyNotWhole(path); !why.isEmpty()) {
        std::fprintf(stderr, "mypabu: playing without sound: %s\n", qPrintable(why));
        return;
    }
    QLibrary module(path);
    using Make = form::SoundSink* (*)();
    const auto make = reinterpret_cast<Make>(module.resolve("mypabuSoundEffects"));
    if (!make) {
        std::fprintf(stderr, "mypabu: playing without sound: %s\n",
                     qPrintable(module.errorString()));
        return;
    }
    sink.reset(make());
    game.cues.playOn(sink.get());
}

} // namespace desktop
