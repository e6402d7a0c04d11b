/*
 * Takes draws from the front of the script in order, failing the test when exhausted.
 */
#include "scripted_random.h"

#include <QTest>

float ScriptedRandom::rnd() {
    if (draws.empty()) {
        QTest::qFail("the rules drew more values than the test scripted", __FILE__, __LINE__);
        return 0;
    }
    const float r = draws.front();
    draws.pop_front();
    return r;
}
