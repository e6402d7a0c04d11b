#include "platform_test.h"

#include <QTest>

QTEST_MAIN(PlatformTest)
