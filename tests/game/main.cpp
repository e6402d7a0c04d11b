/*
 * Runs GameTest's slots under a QCoreApplication, without needing a display.
 */
#include "game_test.h"

#include <QTest>

QTEST_GUILESS_MAIN(GameTest)
