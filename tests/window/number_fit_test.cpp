#include "open_window.h"
#include "window_test.h"

#include "desktop/fonts.h"
#include "desktop/text.h"

#include "form/description/digits.h"
#include "form/geometry/zoom.h"

#include "game/messages.h"

#include <cmath>
#include <optional>

using namespace game;

Q_DECLARE_METATYPE(form::Digits)
Q_DECLARE_METATYPE(form::Zoom)

namespace {

double inkWidth(QFont font, int pixels, const QString& text) {
    font.setPixelSize(pixels);
    return QFontMetricsF(font).tightBoundingRect(text).width();
}

// What is wrong with the number drawn in the label, or nothing: one line holding the whole
// text, its ink inside the label's inside, in the face and weight its arrangement gives it for
// that text, at that size where the text fits, else smaller, but not by more than it needs (a
// size two pixels larger would reach the inside's edges; the measures round differently), and
// then centred both ways.
QString problemWith(const desktop::Form& form, ControlRef control) {
    const desktop::Label* label = form.label(control);
    const QString text = label->caption();
    const form::Geometry at =
        form::geometry(*form::find(form.layout(), control.name), -1, form.arrangement());
    const QFont own =
        desktop::qfont(form::shownFont(at.font, at.digitsFont, text.toStdString()), form.zoom());
    const QFont drawn = label->font();
    const QRect area = label->contentsRect();
    const QString where = QString("%1 \"%2\" at %3 of %4 pixels in %5: ")
                              .arg(desktop::qtext(control.name), text)
                              .arg(drawn.pixelSize())
                              .arg(own.pixelSize())
                              .arg(area.width());
    const QList<desktop::Label::Line> lines = label->lines();
    if (lines.size() != 1 || lines[0].text != text)
        return where + QString("drawn as %1 lines").arg(lines.size());
    if (drawn.families() != own.families() || drawn.weight() != own.weight())
        return where + "in another face";
    const auto reaches = [&](int pixels) {
        return inkWidth(own, std::min(pixels, own.pixelSize()), text) > area.width() - 2;
    };
    if (drawn.pixelSize() > own.pixelSize() ||
        (drawn.pixelSize() < own.pixelSize() &&
         !(reaches(own.pixelSize()) && reaches(drawn.pixelSize() + 2))))
        return where + "not the size it needs";
    const QPointF baseline(lines[0].rect.left(),
                           lines[0].rect.top() + QFontMetrics(drawn).ascent());
    const QRectF ink = QFontMetricsF(drawn).tightBoundingRect(text).translated(baseline);
    // Drawn smaller, the number stands in the middle of the box both ways.
    const QPointF off = ink.center() - QRectF(area).center();
    const bool offCentre = drawn.pixelSize() < own.pixelSize() &&
                           (std::abs(off.x()) > 1.5 || std::abs(off.y()) > 1.5);
    if (offCentre || ink.left() < area.left() || ink.right() > area.right() + 1 ||
        ink.top() < area.top() || ink.bottom() > area.bottom() + 1)
        return where + QString("ink from (%1, %2) to (%3, %4) in (%5, %6) to (%7, %8)")
                           .arg(ink.left())
                           .arg(ink.top())
                           .arg(ink.right())
                           .arg(ink.bottom())
                           .arg(area.left())
                           .arg(area.top())
                           .arg(area.right() + 1)
                           .arg(area.bottom() + 1);
    return {};
}

} // namespace

void WindowTest::numbersShowWholeInTheirBox_data() {
    QTest::addColumn<form::Digits>("digits");
    QTest::addColumn<form::Zoom>("zoom");
    for (const auto& [digits, name] :
         {std::pair(form::Digits::Arabic, "arabic"), std::pair(form::Digits::Thai, "thai")}) {
        QTest::addRow("%s, fit", name) << digits << form::Zoom{.fit = true};
        for (const double factor : {0.5, 0.8, 1.0})
            QTest::addRow("%s, zoom %g", name, factor) << digits << form::Zoom{.factor = factor};
    }
}

// Run on a phone's screen too (tests/window/CMakeLists.txt), where fit brings the upright and
// sideways arrangements. Guards against the score cut off at its box's edges, as "-32768"
// was: each score comes of an answer played, -32768 from -32767 and then held by a second
// wrong answer. The counter and the answer box, which show "?" meanwhile, keep to the same
// rule when given the score's number.
void WindowTest::numbersShowWholeInTheirBox() {
    QFETCH(form::Digits, digits);
    QFETCH(form::Zoom, zoom);
    OpenWindow window(desktop::AppPath(), zoom, digits);
    // Each row: the score set before the answer (none: the one the row above left), whether
    // the answer is right, the score after it.
    const struct {
        std::optional<int> before;
        bool right;
        int after;
    } answers[] = {{-32767, false, -32768},
                   {std::nullopt, false, -32768},
                   {-999, false, -1000},
                   {999, true, 1000},
                   {32766, true, 32767}};
    for (const auto& [before, right, after] : answers) {
        if (before)
            window.game.rules.Score = Integer(*before);
        window.start(3);
        window.drag(right ? 3 : 5, window.centre(LB4));
        const std::string score = decimal(Integer(after));
        QCOMPARE(window.caption(LB3), desktop::qtext(form::inDigits(score, digits)));
        for (const ControlRef control : {LB3, LB1, LB4}) {
            const QString problem = problemWith(window.game.form, control);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        for (const ControlRef control : {LB1, LB4}) {
            window.game.numbers.setCaption(control, score);
            const QString problem = problemWith(window.game.form, control);
            window.game.numbers.setCaption(control, Placeholder);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
}
