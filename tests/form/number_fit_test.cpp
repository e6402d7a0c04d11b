#include "form_test.h"

#include "form/geometry/number_fit.h"

#include <QTest>

#include <algorithm>

void SharedBehaviourTest::numberShrinksJustEnoughToFit_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("width");
    // The fake measure: ink `slope` pixels wide for each pixel of size, and `extra` more.
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("extra");
    QTest::addColumn<int>("fitted");
    QTest::newRow("fits") << 48 << 103.0 << 2.0 << 0.0 << 48;
    QTest::newRow("fits exactly") << 48 << 96.0 << 2.0 << 0.0 << 48;
    QTest::newRow("a pixel too wide") << 48 << 95.0 << 2.0 << 0.0 << 47;
    QTest::newRow("too wide, ink in proportion") << 48 << 103.0 << 3.0 << 0.0 << 34;
    QTest::newRow("too wide, fixed ink besides") << 48 << 103.0 << 3.0 << 20.0 << 27;
    QTest::newRow("too wide, ink slow to shrink") << 48 << 103.0 << 1.0 << 60.0 << 43;
    QTest::newRow("too wide, ink quick to shrink") << 48 << 103.0 << 4.0 << -60.0 << 40;
    QTest::newRow("fits at no size") << 48 << 0.5 << 1.0 << 0.0 << 1;
}

// Guards against a number cut at its box's edges, and against one drawn smaller than it needs
// to be, whether or not its ink grows in proportion to the size.
void SharedBehaviourTest::numberShrinksJustEnoughToFit() {
    QFETCH(int, pixels);
    QFETCH(double, width);
    QFETCH(double, slope);
    QFETCH(double, extra);
    QFETCH(int, fitted);
    const auto inkWidth = [&](int size) { return std::max(0.0, slope * size + extra); };
    QCOMPARE(form::fittedPixels(pixels, width, inkWidth), fitted);
}
