/*
 * Drives the shown game window as a player would, so that tests can name a control instead of a
 * pixel. Input goes to the window's handle at points worked out from where the controls now stand,
 * and the random numbers an action will use are queued before the action itself. A question runs
 * from start() to a drag() onto the answer box, after which waiting() holds again.
 */
#include "open_window.h"

#include "desktop/text.h"
#include "game/messages.h"

using namespace game;

OpenWindow::OpenWindow(const QString& folder, form::Zoom zoom, form::Digits digits)
    : game(random, folder, zoom, digits) {
    // The form must be on screen before any input is sent, so construction ends only once it is
    // exposed.
    game.form.start();
    if (!QTest::qWaitForWindowExposed(&game.form))
        QTest::qFail("the window was never shown", __FILE__, __LINE__);
}

QString OpenWindow::caption(ControlRef control) const {
    return game.form.label(control)->caption();
}

QPoint OpenWindow::centre(ControlRef control) const {
    const QWidget* w = widget(control);
    return w->mapTo(&game.form, w->rect().center());
}

void OpenWindow::click(ControlRef control) {
    QTest::mouseClick(handle(), Qt::LeftButton, {}, centre(control));
}

// Replaces the queue instead of adding to it, so draws left by a drag that answered nothing cannot
// be taken for the picture count or the icon.
void OpenWindow::start(int pictures, int icon) {
    random.draws = {drawForPictures(pictures), drawForIcon(icon)};
    click(LB2);
}

void OpenWindow::drag(int tile, QPoint to, Qt::MouseButton button) {
    random.draws.insert(random.draws.end(), {0.5f, 0.5f});
    QTest::mousePress(handle(), button, {}, centre(LB(tile)));
    QTest::mouseMove(handle(), to);
    QTest::mouseRelease(handle(), button, {}, to);
}

bool OpenWindow::waiting() const {
    bool tilesOff = true;
    for (int k = 0; k <= 9; ++k)
        tilesOff = tilesOff && !widget(LB(k))->isEnabled();
    return tilesOff && widget(LB2)->isEnabled() && shownPictures() == 0 && caption(LB4) == "?" &&
           caption(LB1) == "?";
}

int OpenWindow::shownPictures() const {
    int shown = 0;
    for (int i = 0; i <= 9; ++i)
        shown += widget(Im1(i))->isVisible();
    return shown;
}

QList<QPair<QString, QString>> panelTexts() {
    const auto text = desktop::qtext;
    QList<QPair<QString, QString>> texts = {{"welcome", text(WelcomeText)},
                                            {"instruction", text(InstructionText)}};
    for (std::size_t i = 0; i < VerdictCount; ++i)
        texts.append({{QString("praise %1").arg(i), text(PraiseMessages[i])},
                      {QString("encouragement %1").arg(i), text(EncourageMessages[i])}});
    return texts;
}
