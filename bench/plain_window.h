// The floor the benchmarks hold the game's window against: the same controls, places, texts,
// fonts and colours in plain Qt widgets (QLabel and QFrame, set up by palettes and fonts), and
// each handler's visible change made to them directly, with no forms layer and no rules.
#pragma once

#include "game/controls.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <map>
#include <string>

namespace bench {

class PlainWindow : public QWidget {
public:
    // Each start reads its pictures from the given file.
    explicit PlainWindow(QString pictureFile);

    QWidget* control(game::ControlRef control) const;

    // What each handler of the game changes on screen, made with plain calls. The game's draws
    // in the benchmarks show ten pictures and the last message of each list.
    void start();
    void countPicture(int i);
    void grabTile(int k);
    void releaseTile(int k, QPoint at);
    void answer(int value);
    void toggleDescription();
    void exit();

protected:
    // The same mouse input as the game's window gets runs the handlers above.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(game::ControlRef control) const;

    QString pictureFile_;
    std::map<std::pair<std::string, int>, QWidget*> controls_;
    std::map<const QObject*, game::ControlRef> refs_;
    int counted_ = 0;
    int score_ = 0;
    bool panelShown_ = false;
};

} // namespace bench
