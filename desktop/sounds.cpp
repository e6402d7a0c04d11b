#include "sounds.h"

#include "file_kind.h"
#include "pictures.h"
#include "whole_library.h"

#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <utility>

#include <dlfcn.h>

namespace desktop {

namespace {

// Why the module is not the one its build recorded beside it (its size and SHA-256, in
// "module.sum"), or not a whole library however it was recorded, as a record written after a
// cut would have it; empty when it is both. A module cut short would be mapped past its end as
// it loads, and the program would die of a bus error.
QString whyNotWhole(const QString& path) {
    const QString module = QString("the sound module %1 ").arg(path);
    // Neither is opened unless it is a regular file: a named pipe would hold the game before
    // its window, a device would be read without end.
    const QString record = QString("the record %1.sum of the sound module ").arg(path);
    for (const auto& [file, named] : {std::pair{path, module}, std::pair{path + ".sum", record}})
        if (const QString kind = specialFileKind(file); !kind.isEmpty())
            return named + QString("is %1, not a regular file").arg(kind);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return module + (file.exists() ? QString("cannot be read (%1)").arg(file.errorString())
                                       : QStringLiteral("is missing"));
    QFile sums(path + ".sum");
    if (!sums.open(QIODevice::ReadOnly))
        return module +
               QString("has no record of its size and SHA-256 (%1)").arg(sums.errorString());
    const QList<QByteArray> fields = sums.readAll().simplified().split(' ');
    bool sized = false;
    const qint64 size = fields.size() == 2 ? fields[0].toLongLong(&sized) : 0;
    if (!sized)
        return record + "is damaged";
    if (file.size() != size)
        return module + QString("is damaged: %1 bytes, not the %2 it was built with")
                            .arg(file.size())
                            .arg(size);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file) || digest.result().toHex() != fields[1].toLower())
        return module + "is damaged: its SHA-256 is not the one it was built with";
    if (const QString why = whyNotWholeLibrary(path); !why.isEmpty())
        return module + why;
    return {};
}

void playWithout(const QString& why) {
    std::fprintf(stderr, "mypabu: playing without sound: %s; reinstall the game\n",
                 qPrintable(why));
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

// Loaded by its full path alone: QLibrary would also try other names beside it, which were
// never checked, and name the last of them when none is there.
void Sounds::load() {
    const QString path = AppPath() + "/sound/libmypabu_sounds.so";
    if (const QString why = whyNotWhole(path); !why.isEmpty())
        return playWithout(why);
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return playWithout(QString("the sound module %1 cannot be loaded (%2)")
                               .arg(path, QString::fromLocal8Bit(dlerror())));
    using Make = form::SoundSink* (*)();
    const auto make = reinterpret_cast<Make>(dlsym(module, "mypabuSoundEffects"));
    if (!make)
        return playWithout(QString("the library %1 is not the game's sound module").arg(path));
    sink.reset(make());
    game.cues.playOn(sink.get());
}

} // namespace desktop
