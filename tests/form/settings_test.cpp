/*
 * Checks how settings text is read and then settled against what was asked for at the start. Each
 * row's text goes through readSettings, whose problems are compared first, and the result goes
 * through settle with the choices given. The settled values are flattened into one line, so a
 * single comparison covers every setting and a failure prints them all. The first test varies the
 * lock and the choices over well-formed text; the second gives no choices and varies the text.
 */
#include "form_test.h"

#include "form/driver/settings.h"

#include <QTest>

namespace {

// The settings as one line: "counts=2-5 sounds=on digits=thai zoom=2 locked".
QString described(const form::Settings& settings) {
    // A fitted zoom prints no factor, so whatever the factor holds then cannot make two
    // descriptions differ.
    QStringList parts{"counts=" + QString::fromStdString(game::countsText(settings.counts)),
                      settings.sounds ? "sounds=on" : "sounds=off",
                      settings.digits == form::Digits::Thai ? "digits=thai" : "digits=arabic",
                      settings.zoom.fit ? QString("zoom=fit")
                                        : QString("zoom=%1").arg(settings.zoom.factor)};
    if (settings.locked)
        parts << "locked";
    return parts.join(' ');
}

} // namespace

void SharedBehaviourTest::settingsTakeTheirPrecedence_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("settings");
    // Each value differs from the one in asked, so the result shows which source won. The closing
    // line end lets a row append its lock as a fifth line.
    const QString file = "counts = 2-3\nsounds = true\ndigits = thai\nzoom = 2\n";
    // What the command line or the address asks for in the rows that ask.
    const QString asked = "counts=2-5 sounds=off digits=arabic zoom=fit";
    // With no text and no choices, only the defaults are left.
    QTest::newRow("no file, nothing asked")
        << "" << false << "counts=2-10 sounds=off digits=arabic zoom=fit";
    QTest::newRow("no file, asked") << "" << true << asked;
    QTest::newRow("unlocked file, nothing asked")
        << file << false << "counts=2-3 sounds=on digits=thai zoom=2";
    QTest::newRow("unlocked file, asked") << file << true << asked;
    QTest::newRow("locked file, nothing asked")
        << file + "lock = true" << false << "counts=2-3 sounds=on digits=thai zoom=2 locked";
    QTest::newRow("locked file, asked")
        << file + "lock = true" << true << "counts=2-3 sounds=on digits=thai zoom=2 locked";
    QTest::newRow("locked file of one key, asked")
        << "lock = true\ncounts = 10-10" << true
        << "counts=10-10 sounds=off digits=arabic zoom=fit locked";
    QTest::newRow("lock = false, asked") << file + "lock = false" << true << asked;
}

// Guards against the command line standing over a school's locked file, a file standing over
// the command line when it is not locked, and a lock that spreads to keys the file leaves out.
void SharedBehaviourTest::settingsTakeTheirPrecedence() {
    QFETCH(QString, file);
    QFETCH(bool, asked);
    QFETCH(QString, settings);
    // Left as constructed, it asks for nothing.
    form::Choices given;
    if (asked)
        given = {.counts = game::Counts{2, 5},
                 .sounds = false,
                 .digits = form::Digits::Arabic,
                 .zoom = form::Zoom{.fit = true}};
    const form::SettingsFile read = form::readSettings(file.toStdString());
    // These rows are all well formed, so a reading problem stops the test here instead of passing
    // for wrong precedence.
    QCOMPARE(QString::fromStdString(read.problems), QString());
    QCOMPARE(described(form::settle(read, given)), settings);
}

void SharedBehaviourTest::damagedSettingsKeepWhatIsValid_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("problems");
    QTest::newRow("comments, blanks, spaces and a Windows line end")
        << "# the school's\n\n  counts=2-5  \r\n\tdigits =thai\n"
        << "counts=2-5 sounds=off digits=thai zoom=fit"
        << "";
    // The refused counts fall back to the default 2-10, while the digits and the lock on the later
    // lines still hold.
    QTest::newRow("a bad value among good ones")
        << "counts = 1-3\ndigits = thai\nlock = true"
        << "counts=2-10 sounds=off digits=thai zoom=fit locked"
        << "line 1: counts takes A-B, 2 <= A <= B <= 10, not 1-3";
    QTest::newRow("an unknown key, a line without =, an empty value")
        << "colour = red\nsounds\nzoom =\nzoom = 1.5"
        << "counts=2-10 sounds=off digits=arabic zoom=1.5"
        << "line 1: unknown key colour; line 2: not key = value: sounds; "
           "line 3: zoom takes fit or a factor from 0.5 to 4, not an empty value";
    QTest::newRow("a lock that is not true or false is no lock")
        << "lock = yes\nsounds = true"
        << "counts=2-10 sounds=on digits=arabic zoom=fit"
        << "line 1: lock takes true or false, not yes";
    // The escape byte is expected as the four visible characters \x1b, so the problem holds no
    // control character.
    QTest::newRow("bytes that are not text, shown as such")
        << QString::fromLatin1("digits = \x1b[2J")
        << "counts=2-10 sounds=off digits=arabic zoom=fit"
        << "line 1: digits takes thai or arabic, not \\x1b[2J";
}

// Guards against one damaged line costing the rest of the file, and a problem that cannot be
// told in one line.
void SharedBehaviourTest::damagedSettingsKeepWhatIsValid() {
    QFETCH(QString, file);
    QFETCH(QString, settings);
    QFETCH(QString, problems);
    const form::SettingsFile read = form::readSettings(file.toStdString());
    QCOMPARE(QString::fromStdString(read.problems), problems);
    // Empty choices leave only the file's valid values and the defaults to show.
    QCOMPARE(described(form::settle(read, {})), settings);
}
