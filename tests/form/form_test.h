// The runtime behaviour every runtime shares, without a toolkit: how a caption splits into
// lines, which events the mouse raises in which order, what the keys do and what a screen
// reader is told.
#pragma once

#include <QObject>

class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void captionSplitsIntoLines_data();
    void captionSplitsIntoLines();

    void mouseRaisesEventsInTheRuntimesOrder_data();
    void mouseRaisesEventsInTheRuntimesOrder();

    void tabOrderFollowsTheLayout();
    void keysActOnTheBoard_data();
    void keysActOnTheBoard();
    void focusLostGoesToTheFirstAvailable_data();
    void focusLostGoesToTheFirstAvailable();
    void controlsAreSpokenByRoleAndPlace_data();
    void controlsAreSpokenByRoleAndPlace();
};
