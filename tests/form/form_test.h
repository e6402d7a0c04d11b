// The runtime behaviour every runtime shares, without a toolkit: how a caption splits into
// lines, and which events the mouse raises in which order.
#pragma once

#include <QObject>

class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void captionSplitsIntoLines_data();
    void captionSplitsIntoLines();

    void mouseRaisesEventsInTheRuntimesOrder_data();
    void mouseRaisesEventsInTheRuntimesOrder();
};
