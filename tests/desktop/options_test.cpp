/*
 * Checks how command lines are read and what the help shows, without starting the program.
 * Accepted forms go through a helper that flattens the parsed result into one line of text, so a
 * row states the whole outcome and an option set by mistake shows up too. Refused forms compare
 * the error message alone, and their arguments are raw bytes, since malformed UTF-8 would not
 * survive in a QString. The help test looks only for the start of each option's line.
 */
#include "desktop_test.h"

#include "desktop/options.h"

#include <QTest>

namespace {

// What a command line asks for, in one line: "help version zoom=fit sound digits=thai", each
// part only where it differs from an empty command line; or "error: why".
QString read(const QStringList& arguments) {
    // The list begins with the first argument, not the program's name; an empty list is a valid
    // command line.
    std::vector<std::string> given;
    for (const QString& argument : arguments)
        given.push_back(argument.toStdString());
    const desktop::CommandLine line = desktop::readCommandLine(given);
    // An error hides whatever was read before it: "--sound --zoom" gives only the error, without
    // "sound".
    if (!line.error.empty())
        return "error: " + QString::fromStdString(line.error);
    const desktop::Options& options = line.options;
    // The parts come in the order of the checks below, not as typed: "--digits thai -h" reads
    // "help digits=thai".
    QStringList asked;
    if (options.help)
        asked << "help";
    if (options.version)
        asked << "version";
    const form::Choices& choices = options.given;
    if (choices.zoom)
        asked << (choices.zoom->fit ? QString("zoom=fit")
                                    : QString("zoom=%1").arg(choices.zoom->factor));
    if (choices.sounds)
        asked << "sound";
    // Tests that a choice was made before looking at which, so "--digits=arabic" still shows as a
    // choice. A value other than Thai prints as arabic.
    if (choices.digits)
        asked << (choices.digits == form::Digits::Thai ? "digits=thai" : "digits=arabic");
    if (choices.counts)
        asked << "counts=" + QString::fromStdString(game::countsText(*choices.counts));
    if (!options.settings.empty())
        asked << "settings=" + QString::fromStdString(options.settings);
    if (!options.record.empty())
        asked << "record=" + QString::fromStdString(options.record);
    return asked.join(' ');
}

} // namespace

void PlatformTest::commandLineIsReadAsPeopleTypeIt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("asked");
    QTest::newRow("nothing") << QStringList{} << "";
    QTest::newRow("short help") << QStringList{"-h"} << "help";
    QTest::newRow("long help") << QStringList{"--help"} << "help";
    QTest::newRow("short help with a value") << QStringList{"-h=1"} << "error: -h takes no value";
    QTest::newRow("zoom joined") << QStringList{"--zoom=2"} << "zoom=2";
    QTest::newRow("zoom apart") << QStringList{"--zoom", "2"} << "zoom=2";
    // The value after a space uses up one argument, so --sound is still read as an option.
    QTest::newRow("zoom apart, own size")
        << QStringList{"--zoom", "1", "--sound"} << "zoom=1 sound";
    QTest::newRow("zoom apart, out of range")
        << QStringList{"--zoom", "9"} << "error: --zoom takes fit or a factor from 0.5 to 4, not 9";
    // Nothing follows --zoom, which is a missing value; an empty value, as in "--zoom=", gets a
    // different message.
    QTest::newRow("zoom last, without its value")
        << QStringList{"--sound", "--zoom"} << "error: --zoom needs a value: --zoom=fit|FACTOR";
    QTest::newRow("a value apart for a switch")
        << QStringList{"--sound", "yes"} << "error: unknown option yes";
    QTest::newRow("Thai digits") << QStringList{"--digits=thai"} << "digits=thai";
    QTest::newRow("Thai digits apart")
        << QStringList{"--digits", "thai", "-h"} << "help digits=thai";
    QTest::newRow("Arabic digits") << QStringList{"--digits=arabic"} << "digits=arabic";
    QTest::newRow("digits unknown")
        << QStringList{"--digits=lao"} << "error: --digits takes thai or arabic, not lao";
    QTest::newRow("counts joined") << QStringList{"--counts=2-5"} << "counts=2-5";
    // Both bounds are included and A may equal B, so the highest single count passes.
    QTest::newRow("counts apart") << QStringList{"--counts", "10-10"} << "counts=10-10";
    // The first three refusals below each break one part of the rule: 1-3 starts under 2, 5-2 has
    // A above B, and 2-11 ends over 10.
    const QString counts = "error: --counts takes A-B with 2 <= A <= B <= 10, not ";
    QTest::newRow("counts from one") << QStringList{"--counts=1-3"} << counts + "1-3";
    QTest::newRow("counts backwards") << QStringList{"--counts=5-2"} << counts + "5-2";
    QTest::newRow("counts past ten") << QStringList{"--counts=2-11"} << counts + "2-11";
    QTest::newRow("counts empty") << QStringList{"--counts="} << counts + "an empty value";
    QTest::newRow("counts not numbers") << QStringList{"--counts=a-b"} << counts + "a-b";
    QTest::newRow("settings and record")
        << QStringList{"--settings", "school.conf", "--record=day.csv"}
        << "settings=school.conf record=day.csv";
    QTest::newRow("record without a file")
        << QStringList{"--record="} << "error: --record takes a file, not an empty value";
    QTest::newRow("an unknown short option") << QStringList{"-z"} << "error: unknown option -z";
}

// Guards against the forms people type being refused ("-h", a value after a space), a value
// apart taken from the next option's place, and a switch that swallows the next argument.
void PlatformTest::commandLineIsReadAsPeopleTypeIt() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, asked);
    QCOMPARE(read(arguments), asked);
}

void PlatformTest::refusedArgumentIsShownOnOneShortLine_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("error");
    const QString zoom = "--zoom takes fit or a factor from 0.5 to 4, not ";
    const QString digits = "--digits takes thai or arabic, not ";
    QTest::newRow("an empty zoom") << QByteArrayList{"--zoom="} << zoom + "an empty value";
    QTest::newRow("an empty zoom apart") << QByteArrayList{"--zoom", ""} << zoom + "an empty value";
    QTest::newRow("empty digits") << QByteArrayList{"--digits="} << digits + "an empty value";
    // --sound takes no value, so the empty string stands as an argument itself; after --zoom it is
    // that option's value.
    QTest::newRow("an empty argument")
        << QByteArrayList{"--sound", ""} << QString("an empty argument is not an option");
    QTest::newRow("a byte not UTF-8") << QByteArrayList{"--digits=\xff"} << digits + "\\xff";
    // The first two bytes of a three-byte character: each is written as its own escape, and the
    // valid 2 before them stays.
    QTest::newRow("a character cut short")
        << QByteArrayList{"--zoom=2\xe0\xb8"} << zoom + "2\\xe0\\xb8";
    QTest::newRow("an overlong slash")
        << QByteArrayList{"--colour\xc0\xaf"} << QString("unknown option --colour\\xc0\\xaf");
    QTest::newRow("a surrogate") << QByteArrayList{"--digits=\xed\xa0\x80"}
                                 << digits + "\\xed\\xa0\\x80";
    // Only the control bytes are escaped; "[2J" is plain text, harmless once the escape before it
    // is gone.
    QTest::newRow("a line break and a terminal's escape")
        << QByteArrayList{"--digits=a\nb\x1b[2J"} << digits + "a\\x0ab\\x1b[2J";
    QTest::newRow("a C1 control") << QByteArrayList{"--digits=\xc2\x85"} << digits + "\\xc2\\x85";
    // The 8-bit terminals' escape sequence introducer, written as UTF-8 and as the byte alone.
    QTest::newRow("the C1 CSI") << QByteArrayList{"--digits=\xc2\x9b"} << digits + "\\xc2\\x9b";
    // The literal is split because a hex escape takes every hex digit after it: "\x9b2J" would
    // read 9b2 as one number.
    QTest::newRow("the CSI byte") << QByteArrayList{"--digits=\x9b"
                                                    "2J"}
                                  << digits + "\\x9b"
                                              "2J";
    QTest::newRow("the last C1 control")
        << QByteArrayList{"--digits=\xc2\x9f"} << digits + "\\xc2\\x9f";
    // U+00A0 comes right after the last C1 control, U+009F, so these two rows fix where escaping
    // ends.
    QTest::newRow("no-break space, kept")
        << QByteArrayList{"--digits=a\xc2\xa0"} << digits + "a\u00a0";
    QTest::newRow("Thai, kept") << QByteArrayList{"--digits=ไทย"} << digits + "ไทย";
    // "--colour" is 8 characters, and 52 more make exactly 60, the longest argument shown whole.
    const QByteArray sixty = "--colour" + QByteArray(52, 'x');
    const QString unknown = "unknown option ";
    QTest::newRow("60 characters, kept")
        << QByteArrayList{sixty} << unknown + QString::fromLatin1(sixty);
    // The ellipsis counts towards the limit: 61 characters become 59 and the ellipsis, 60 in all.
    QTest::newRow("61 characters, cut")
        << QByteArrayList{sixty + "y"} << unknown + QString::fromLatin1(sixty.left(59)) + "…";
    QTest::newRow("100 kB, cut") << QByteArrayList{"--zoom=" + QByteArray(100'000, '9')}
                                 << zoom + QString(59, '9') + "…";
    // Each of these letters takes three bytes in UTF-8, so keeping 59 shows that the limit counts
    // characters, not bytes.
    QTest::newRow("Thai, cut between characters")
        << QByteArrayList{"--digits=" + QByteArray("ก").repeated(70)}
        << digits + QString("ก").repeated(59) + "…";
    // Each bad byte would show as four characters. After 57 letters, one escape would reach 61,
    // past the 59 left beside the ellipsis, so it is dropped whole.
    QTest::newRow("an escape, not cut in two")
        << QByteArrayList{"--digits=" + QByteArray(57, 'a') + "\xff\xff"}
        << digits + QString(57, 'a') + "…";
}

// Guards against an empty value read as a missing word, and an argument that floods the
// terminal, breaks the one line or writes bytes a terminal takes as commands.
void PlatformTest::refusedArgumentIsShownOnOneShortLine() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, error);
    std::vector<std::string> given;
    // The bytes are copied as they are, with no decoding on the way.
    for (const QByteArray& argument : arguments)
        given.push_back(argument.toStdString());
    QCOMPARE(QString::fromStdString(desktop::readCommandLine(given).error), error);
}

// Each option's line of help shows its short form, if any, and the form of its value.
void PlatformTest::helpListsEveryOption() {
    const QString help = QString::fromStdString(desktop::usage());
    // The line break before and the space after each entry pin it to the start of a line and to
    // its full form, so a longer value form would not match.
    for (const char* line : {"  -h, --help ", "      --version ", "      --zoom=fit|FACTOR ",
                             "      --sound ", "      --digits=thai|arabic ", "      --counts=A-B ",
                             "      --settings=FILE ", "      --record=FILE "})
        QVERIFY2(help.contains("\n" + QString(line)), line);
}
