/*
 * Supplies main(), which creates the application and runs PlatformTest's slots.
 */
#include "desktop_test.h"

#include <QTest>

QTEST_MAIN(PlatformTest)
