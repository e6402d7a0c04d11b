/*
 * Runs the tests of SharedBehaviourTest without creating a Qt application object.
 */
#include "form_test.h"

#include <QTest>

QTEST_APPLESS_MAIN(SharedBehaviourTest)
