// The desktop window as the page is compared with: "desktop_grab FILE.png" writes a grab of
// the window as it opens, at its restored size, and "desktop_grab FILE.png PICTURES ICON" one
// in a question showing that many pictures from that file, each with its numbers in Thai
// digits when --digits=thai follows; "desktop_grab --lines" prints, one
// JSON object per line of output, how the message panel splits each text it can show and
// where each line stands in the panel (its left and top, the border included).
#include "scripted_random.h"

#include "desktop/game_window.h"
#include "desktop/text.h"
#include "game/messages.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

void printLines(desktop::Form& form) {
    QStringList texts = {desktop::qtext(game::WelcomeText), desktop::qtext(game::InstructionText)};
    for (std::size_t i = 0; i < game::PraiseMessages.size(); ++i)
        texts << desktop::qtext(game::PraiseMessages[i])
              << desktop::qtext(game::EncourageMessages[i]);
    desktop::Label* panel = form.label(game::LB6);
    for (const QString& text : texts) {
        panel->setCaption(text);
        QJsonArray lines, places;
        for (const desktop::Label::Line& line : panel->lines()) {
            lines.append(line.text);
            places.append(QJsonArray{line.rect.left(), line.rect.top()});
        }
        const QByteArray json =
            QJsonDocument(QJsonObject{{"text", text}, {"lines", lines}, {"places", places}})
                .toJson(QJsonDocument::Compact);
        std::printf("%s\n", json.constData());
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool thai = argc > 2 && QString::fromLocal8Bit(argv[argc - 1]) == "--digits=thai";
    argc -= thai;
    if (argc != 2 && argc != 4) {
        qCritical("usage: desktop_grab FILE.png [PICTURES ICON] [--digits=thai] | "
                  "desktop_grab --lines");
        return 2;
    }
    ScriptedRandom random;
    desktop::GameWindow game(random, desktop::AppPath(), {},
                             thai ? form::Digits::Thai : form::Digits::Arabic);
    game.form.show();
    if (QString::fromLocal8Bit(argv[1]) == "--lines") {
        printLines(game.form);
        return 0;
    }
    if (argc == 4) {
        random.draws = {drawForPictures(std::atoi(argv[2])), drawForIcon(std::atoi(argv[3]))};
        game.rules.start();
    }
    return game.form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
