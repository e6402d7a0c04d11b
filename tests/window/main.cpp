/*
 * Generates the program's main, which runs the test functions of WindowTest.
 */
#include "window_test.h"

#include <QTest>

QTEST_MAIN(WindowTest)
