/*
 * Checks how the game's window looks: where the controls stand, which fonts and colours they show,
 * and whether their captions fit. The data functions hold expected figures as rows, and the test
 * sharing the name runs once per row on a newly made window. Some tests ask the widgets for
 * geometry and fonts, some sample pixels from a grab of the form, and some measure the ink of the
 * lines a label reports. Places are relative to a control's parent until inForm turns them into
 * form coordinates, which both the pixel sampling and the overlap checks need.
 */
#include "open_window.h"
#include "window_test.h"

#include "desktop/text.h"
#include "game/messages.h"

#include <QFontInfo>

#include <algorithm>
#include <map>

using namespace game;

namespace {

// Inside controlsShowTheirColours a local QColor of the same name hides this function, so captions
// cannot be converted with it there.
const auto text = desktop::qtext;

// NoColour is default-constructed and so invalid; a row that carries it skips the check of the
// caption's colour.
const QColor Lavender(192, 192, 255), Teal(0, 128, 128), Navy(0, 0, 128), Black(0, 0, 0),
    White(255, 255, 255), NoColour;

// Every control by the name a test finds it with.
QList<QWidget*> controlsOf(QWidget& form) {
    // findChildren searches recursively, so controls inside the frames are listed beside the
    // frames themselves. Unnamed children and separate windows are left out.
    QList<QWidget*> controls;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && !child->isWindow())
            controls.append(child);
    return controls;
}

// Maps through the parents: Label1 at (8, 16) inside Frame2 at (568, 0) comes out at (576, 16).
QRect inForm(const QWidget* control, const QWidget& form) {
    return QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
}

} // namespace

// Places are relative to the container named in the row, not to the form. Adding, moving or
// renaming a control means changing its row here, and the count of 31 in noTwoControlsOverlap
// follows the same set.
void WindowTest::controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    // The defaults suit controls without a caption. Captioned rows override them, and a row for a
    // hidden or disabled control has to spell out the arguments before that flag.
    auto row = [](const char* name, const char* container, QRect place, QString caption = {},
                  const char* face = "", int fontPixels = 0, bool bold = true, bool visible = true,
                  bool enabled = true) {
        QTest::newRow(name) << name << container << place << caption << QString(face) << fontPixels
                            << bold << visible << enabled;
    };
    const char* const Thai = "MS Sans Serif";
    const char* const Serif = "Times New Roman";
    row("Frame2", "Form1", {568, 0, 225, 489});
    row("Label3", "Frame2", {8, 72, 209, 409}, text(OpenDescriptionCaption), Thai, 16, true, false);
    row("Label1", "Frame2", {8, 16, 209, 41}, text(OpenDescriptionCaption), Thai, 32, false);
    row("Frame1", "Form1", {80, 72, 409, 73});
    // Ten pictures at a step of 40: the first starts at x = 8 and the last at 8 + 40 * 9 = 368,
    // ending at 402 inside the frame's 409. They start hidden.
    for (int i = 0; i <= 9; ++i)
        row(qPrintable(QString("Im1(%1)").arg(i)), "Frame1", {8 + 40 * i, 24, 34, 34}, {}, "", 0,
            true, false);
    row("LB6", "Form1", {8, 152, 553, 177}, text(WelcomeText), Thai, 32);
    row("LB3", "Form1", {456, 8, 105, 57}, "?", Serif, 48);
    row("Label2", "Form1", {368, 416, 193, 73}, "Exit", Serif, 64);
    // Indexed by tile number, with index 0 for the tile showing 10. That tile ends the lower row
    // after 6 to 9, while 1 to 5 fill the upper row at y = 336.
    const QPoint tiles[] = {{296, 416}, {8, 336}, {80, 336}, {152, 336}, {224, 336},
                            {296, 336}, {8, 416}, {80, 416}, {152, 416}, {224, 416}};
    // The tiles start disabled; the colour rows find them enabled once a question is being asked.
    for (int k = 0; k <= 9; ++k)
        row(qPrintable(QString("LB(%1)").arg(k)), "Form1", {tiles[k], QSize(65, 73)},
            QString::number(k == 0 ? 10 : k), Serif, 64, true, true, false);
    row("LB4", "Form1", {8, 72, 65, 73}, "?", Serif, 64);
    row("LB2", "Form1", {368, 336, 193, 73}, "Start", Serif, 64);
    row("LB1", "Form1", {496, 72, 65, 73}, "?", Serif, 64);
    row("Image1", "Form1", {8, 8, 443, 59});
}

// Guards against a control out of place, in the wrong container, in the wrong font, or
// starting in the wrong state: the figures here are written out, not read back from the
// window's own table. A Western face resolves to itself or its metric twin.
void WindowTest::controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, face);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    OpenWindow window;
    const QWidget* control = window.game.form.findChild<QWidget*>(name);
    // Stops the test on a name that finds nothing, before the pointer is used below.
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), place);
    // Qt reports a widget as visible only when its parents are shown too, so this also depends on
    // the window being open.
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->isEnabled(), enabled);
    // For a control that is not a Label the cast gives null, and the caption and font columns of
    // its row go uncompared.
    if (auto* label = qobject_cast<const desktop::Label*>(control)) {
        QCOMPARE(label->caption(), caption);
        // family() gives the name that was asked for, while QFontInfo gives the font actually
        // found, so the two checks can differ on a machine that substitutes the face.
        QCOMPARE(label->font().family(), face);
        if (face == "Times New Roman")
            QVERIFY2(
                QStringList({face, "Liberation Serif"}).contains(QFontInfo(label->font()).family()),
                qPrintable(QFontInfo(label->font()).family()));
        // pixelSize() is -1 for a font sized in points, so this also requires the size to be set
        // in pixels.
        QCOMPARE(label->font().pixelSize(), fontPixels);
        QCOMPARE(label->font().bold(), bold);
    }
}

void WindowTest::windowOpensMaximizedWithItsTitle() {
    ScriptedRandom random;
    desktop::GameWindow game(random);
    // The restored size has to be read before start(), since maximizing changes it.
    QCOMPARE(game.form.size(), QSize(792, 573));
    game.form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form));
    QVERIFY(game.form.isMaximized());
    QCOMPARE(game.form.windowTitle(), "::: My Pabu :::");
    QCOMPARE(game.form.palette().color(QPalette::Window), Lavender);
}

void WindowTest::noTwoControlsOverlap() {
    OpenWindow window;
    const QList<QWidget*> controls = controlsOf(window.game.form);
    // Matches the rows of the layout table: 10 pictures, 10 tiles and 11 other controls. Without
    // the count, a search that found too few controls would let the loops pass with little
    // compared.
    QCOMPARE(controls.size(), 31);
    // Hidden controls are compared as well, so a picture or Label3 may not lie over a neighbour
    // that shows later. A frame and its own contents are exempt, as they overlap by design.
    for (const QWidget* a : controls)
        for (const QWidget* b : controls)
            if (a != b && !a->isAncestorOf(b) && !b->isAncestorOf(a))
                QVERIFY2(!inForm(a, window.game.form).intersects(inForm(b, window.game.form)),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
}

// The restored window is one pixel narrower than the right column's edge.
void WindowTest::controlsReachTheEdgesOfTheRightColumn() {
    OpenWindow window;
    // Starts as a null rectangle, which a union ignores, so the first control sets the extent by
    // itself.
    QRect extent;
    for (const QWidget* control : controlsOf(window.game.form))
        extent |= inForm(control, window.game.form);
    QCOMPARE(extent.top(), 0);
    // QRect's right() is left + width - 1, hence the + 1: Frame2 gives 568 + 225 = 793. The bottom
    // of 489 works the same way.
    QCOMPARE(extent.right() + 1, 793);
    QCOMPARE(extent.bottom() + 1, 489);
}

// The board column names the state to reach before the grab: "asking" starts a question,
// "description shown" clicks Label1, and "waiting" leaves the window as opened. An empty border
// skips the border checks, as for the frames.
void WindowTest::controlsShowTheirColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QString>("border");
    const QColor Blue(0, 0, 255), PaleGreen(192, 255, 192);
    const auto row = [](const char* tag, const char* name, const char* board, QColor background,
                        QColor text, const char* border) {
        QTest::newRow(tag) << name << board << background << text << border;
    };
    row("Frame2", "Frame2", "waiting", Lavender, NoColour, "");
    row("Label1, transparent", "Label1", "waiting", Lavender, Blue, "sunken");
    row("Label3, shown", "Label3", "description shown", Lavender, Blue, "sunken");
    row("Frame1", "Frame1", "waiting", Lavender, NoColour, "");
    row("LB6", "LB6", "waiting", Black, QColor(0, 255, 0), "flat");
    row("LB3", "LB3", "waiting", White, QColor(255, 128, 0), "flat");
    row("Label2", "Label2", "waiting", QColor(128, 128, 255), Lavender, "flat");
    // The text colour of a disabled tile is left unchecked; this row tests only its background and
    // border.
    row("LB(1), disabled", "LB(1)", "waiting", Teal, NoColour, "flat");
    row("LB(1), enabled", "LB(1)", "asking", Teal, PaleGreen, "flat");
    row("LB(0), enabled", "LB(0)", "asking", Teal, PaleGreen, "flat");
    row("LB4", "LB4", "waiting", Black, QColor(255, 255, 0), "flat");
    row("LB2", "LB2", "waiting", Lavender, Navy, "flat");
    row("LB1", "LB1", "waiting", Black, QColor(255, 0, 0), "flat");
}

// Sampled from a grab of the window: the background near the bottom-left corner, the text
// colour of the caption, and the border at two opposite corners: black at both for
// a flat one; for a sunken one, darker at the top left than at the bottom right, and at
// neither the background.
void WindowTest::controlsShowTheirColours() {
    QFETCH(QString, name);
    QFETCH(QString, board);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(QString, border);
    OpenWindow window;
    // The state has to be reached before the grab below, because the image does not follow later
    // changes.
    if (board == "asking")
        window.start(3);
    if (board == "description shown")
        window.click(Label1);
    // Widget coordinates are used directly as pixel positions in the image, which assumes a device
    // pixel ratio of 1.
    const QImage shot = window.game.form.grab().toImage();
    const QWidget* control = window.game.form.findChild<QWidget*>(name);
    QVERIFY(control->isVisible());
    const QRect place = inForm(control, window.game.form);
    QCOMPARE(shot.pixelColor(place.left() + 4, place.bottom() - 4), background);
    // Inset 0 is the outermost ring of pixels and inset 1 the next one in. A flat border is
    // checked on the outer ring alone, a sunken one on both.
    for (int inset : {0, 1}) {
        const QColor topLeft = shot.pixelColor(place.topLeft() + QPoint(inset, inset));
        const QColor bottomRight = shot.pixelColor(place.bottomRight() - QPoint(inset, inset));
        if (border == "flat" && inset == 0) {
            QCOMPARE(topLeft, Black);
            QCOMPARE(bottomRight, Black);
        }
        if (border == "sunken") {
            QVERIFY2(topLeft.lightness() < bottomRight.lightness(),
                     qPrintable(topLeft.name() + " above " + bottomRight.name()));
            QVERIFY(topLeft != background && bottomRight != background);
        }
    }
    if (text.isValid()) {
        // Inside the border, the colour most pixels of the caption have: the text colour,
        // which antialiasing leaves exact only where the ink covers a whole pixel.
        std::map<QRgb, int> counts;
        // Leaves out two pixels on each side; otherwise the black of a flat border would be
        // counted as caption colour wherever the background is not black.
        const QRect inside = place.adjusted(2, 2, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (shot.pixelColor(x, y) != background)
                    ++counts[shot.pixel(x, y)];
        const auto commonest = std::max_element(counts.begin(), counts.end(),
                                                [](auto a, auto b) { return a.second < b.second; });
        // An empty map means that no pixel differed from the background, and the end iterator must
        // not be dereferenced on the next line.
        QVERIFY2(commonest != counts.end(), "no caption drawn");
        QCOMPARE(QColor(commonest->first), text);
    }
    // This point lies below the lowest control, which ends at y = 489, so it shows the bare form.
    QCOMPARE(shot.pixelColor(10, 560), Lavender);
}

// Guards against a message that runs off its panel, breaks inside a Thai phrase, or hugs
// the left edge.
void WindowTest::welcomeTextWrapsIntoCentredLines() {
    OpenWindow window;
    const auto* panel = window.game.form.label(LB6);
    const QList<desktop::Label::Line> lines = panel->lines();
    QVERIFY(lines.size() >= 2);
    const QFontMetricsF metrics(panel->font());
    const QRect area = panel->contentsRect();
    QString joined;
    for (const auto& line : lines) {
        joined += line.text;
        // Each line but the last must end in a space, meaning the break fell between phrases. The
        // last one is recognised by its address, so the loop has to iterate by reference.
        QVERIFY2(line.text.endsWith(u' ') || &line == &lines.back(), qPrintable(line.text));
        // The ink is measured from an origin of 0 and then shifted to the line's left edge; its
        // vertical position plays no part here.
        const QRectF ink = metrics.tightBoundingRect(line.text).translated(line.rect.left(), 0);
        const double left = ink.left() - area.left();
        const double right = area.right() + 1 - ink.right();
        // One pixel of difference is allowed for rounding: margins of 10.4 and 11.2 pass, 10 and
        // 12 do not.
        QVERIFY2(left >= 0 && right >= 0 && std::abs(left - right) <= 1, qPrintable(line.text));
    }
    // Joining the lines must give back the whole message, including the spaces at the breaks.
    QCOMPARE(joined, text(WelcomeText));
    const QImage shot = window.game.form.grab().toImage();
    const QRect place = inForm(panel, window.game.form);
    const QColor green(0, 255, 0);
    for (const auto& line : lines) {
        // The line's rectangle is relative to the label, so it is moved by the label's place in
        // the form before sampling. One pixel of pure green is enough, since antialiased edges do
        // not match exactly.
        const QRect drawn = line.rect.translated(place.topLeft());
        bool inked = false;
        for (int x = drawn.left(); x <= drawn.right() && !inked; ++x)
            for (int y = drawn.top(); y <= drawn.bottom() && !inked; ++y)
                inked = shot.pixelColor(x, y) == green;
        QVERIFY2(inked, qPrintable(line.text));
    }
}

// Guards against empty boxes in place of letters on a machine without a Thai font.
void WindowTest::fontsCoverEveryTextTheyShow() {
    OpenWindow window;
    // Collects the welcome, the instruction and both sets of verdict messages, so a letter used in
    // just one of them is still looked up.
    QStringList panelTexts = {text(WelcomeText), text(InstructionText)};
    for (std::size_t i = 0; i < VerdictCount; ++i)
        panelTexts << text(PraiseMessages[i]) << text(EncourageMessages[i]);
    const QList<QPair<ControlRef, QStringList>> shown = {
        {LB6, panelTexts},
        {Label1, {text(OpenDescriptionCaption), text(CloseDescriptionCaption)}},
        {Label3, {text(OpenDescriptionCaption)}},
        {LB3, {"?-0123456789"}},
        {LB4, {"?0123456789"}},
        {LB1, {"?0123456789"}},
        {LB(0), {"10"}},
        {LB2, {"Start"}},
        {ControlRef{"Label2"}, {"Exit"}},
    };
    // Texts are walked by code point rather than by QChar, so a character stored as a surrogate
    // pair is looked up whole. Spaces are skipped because they draw nothing.
    for (const auto& [control, texts] : shown) {
        const QFontMetrics metrics(window.game.form.label(control)->font());
        for (const QString& shownText : texts)
            for (char32_t codePoint : shownText.toUcs4())
                QVERIFY2(codePoint == U' ' || metrics.inFontUcs4(codePoint),
                         qPrintable(QString("U+%1 in %2")
                                        .arg(uint(codePoint), 4, 16, QChar('0'))
                                        .arg(shownText)));
    }
    const QFontInfo serif(window.game.form.label(LB2)->font());
    QVERIFY2(QStringList({"Times New Roman", "Liberation Serif"}).contains(serif.family()),
             qPrintable(serif.family()));
}

void WindowTest::captionsKeepTheirInkInsideTheirLabel_data() {
    QTest::addColumn<ControlRef>("control");
    QTest::addColumn<QString>("caption");
    for (const auto& [name, message] : panelTexts())
        QTest::addRow("LB6, %s", qPrintable(name)) << LB6 << message;
    QTest::newRow("Label1, open") << Label1 << text(OpenDescriptionCaption);
    QTest::newRow("Label1, close") << Label1 << text(CloseDescriptionCaption);
    QTest::newRow("Label3") << Label3 << text(OpenDescriptionCaption);
    QTest::newRow("Start") << LB2 << "Start";
    QTest::newRow("Exit") << ControlRef{"Label2"} << "Exit";
    for (int k = 0; k <= 9; ++k)
        QTest::addRow("tile %d", k == 0 ? 10 : k) << LB(k) << QString::number(k == 0 ? 10 : k);
    // The outer figures are the ends where the score stops moving. In the 65-pixel counter at
    // 64-pixel type, "-32768" cannot fit on one line, so that row depends on the label splitting
    // it.
    for (const char* number : {"?", "-32768", "-1000", "-1", "0", "10", "999", "32767"}) {
        QTest::addRow("score %s", number) << LB3 << QString(number);
        QTest::addRow("counter %s", number) << LB1 << QString(number);
    }
    for (const char* answer : {"?", "1", "10"})
        QTest::addRow("answer box %s", answer) << LB4 << QString(answer);
}

// Guards against a caption cut at the sides, as a message without spaces was when it stayed
// on one line wider than the panel, a mark cut from its base, and lines that lose or gain a
// letter: the ink of each line is measured apart from the measure the lines were split by.
void WindowTest::captionsKeepTheirInkInsideTheirLabel() {
    QFETCH(ControlRef, control);
    QFETCH(QString, caption);
    OpenWindow window;
    // size() counts bytes, not characters: a Thai letter takes three in UTF-8. The array is named
    // so that pointer and length come from the same buffer.
    const QByteArray utf8 = caption.toUtf8();
    window.game.form.setCaption(control, {utf8.data(), std::size_t(utf8.size())});
    const desktop::Label* label = window.game.form.label(control);
    const QFontMetricsF metrics(label->font());
    const QRect area = label->contentsRect();
    QString joined;
    for (const desktop::Label::Line& line : label->lines()) {
        joined += line.text;
        const QRectF ink = metrics.tightBoundingRect(line.text).translated(line.rect.left(), 0);
        QVERIFY2(ink.left() >= area.left() && ink.right() <= area.right() + 1,
                 qPrintable(QString("%1 from %2 to %3 in %4 to %5")
                                .arg(line.text)
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(area.left())
                                .arg(area.right() + 1)));
        // front() must not be called on an empty string, so an empty line gets a category that
        // passes the check below.
        const QChar::Category first =
            line.text.isEmpty() ? QChar::Other_NotAssigned : line.text.front().category();
        QVERIFY2(first != QChar::Mark_NonSpacing && first != QChar::Mark_SpacingCombining,
                 qPrintable(line.text));
    }
    // Catches a letter dropped, repeated or moved at a break, which measuring the ink alone would
    // miss.
    QCOMPARE(joined, caption);
}

// Guards against a message split where the toolkit finds no Thai word, as it does without
// libthai: the one message without spaces breaks between two words.
void WindowTest::messageWithoutSpacesBreaksBetweenThaiWords() {
    OpenWindow window;
    window.game.form.setCaption(LB6, PraiseMessages[5]);
    QStringList lines;
    for (const desktop::Label::Line& line : window.game.form.label(LB6)->lines())
        lines << line.text;
    // Comparing the whole list fixes both the number of lines and the place of the break. The
    // result depends on the panel's width and font, so changing either can move the break.
    QCOMPARE(lines, QStringList({text("ว๊าว....ไม่เคยเห็นใครเก่งอย่างนี้มาก่อน"), text("เลย")}));
}
