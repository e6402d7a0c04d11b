#include "game_test.h"

#include "game/integer.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace game;

namespace {

// What a stream of the classic locale reads, which the game read with before.
double streamed(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double number = 0;
    stream >> number;
    return number;
}

// The exact decimal of a long double, "d.ddd..." and its exponent apart: the C library writes
// every digit asked for exactly.
std::pair<std::string, std::string> exactDecimal(long double number) {
    char written[900];
    std::snprintf(written, sizeof written, "%.820Le", number);
    const std::string text = written;
    const std::size_t e = text.find('e');
    return {text.substr(0, e), text.substr(e)};
}

// Numerals a double's reading gets wrong first: the halfway points between two neighbouring
// doubles (x86's long double holds them exactly), just above them and just below, among
// normal and subnormal numbers and near the largest; then numerals of every shape.
std::vector<std::string> hardNumerals() {
    std::mt19937_64 random(20270102);
    std::vector<std::string> numerals;
    for (int i = 0; i < 3000; ++i) {
        const double lower = i % 3 == 0   ? std::bit_cast<double>(random() % (1ull << 52))
                             : i % 3 == 1 ? std::bit_cast<double>(random() % 0x7FEFFFFFFFFFFFFFull)
                                          : std::ldexp(1.0 + (random() % 1000) / 1e3, 52 + i % 8);
        const double upper = std::nextafter(lower, std::numeric_limits<double>::infinity());
        if (std::isinf(upper))
            continue;
        const long double half = (static_cast<long double>(lower) + upper) / 2;
        auto [digits, exponent] = exactDecimal(half);
        digits.erase(digits.find_last_not_of('0') + 1);
        numerals.push_back(digits + exponent);
        numerals.push_back(digits + "000000001" + exponent);
        std::string below = digits;
        --below.back();
        numerals.push_back(below + "999999" + exponent);
    }
    const char* const digit = "0123456789";
    for (int i = 0; i < 3000; ++i) {
        std::string numeral = i % 2 ? "-" : "";
        numeral += std::string(random() % 3, '0');
        const int count = 1 + static_cast<int>(random() % 30);
        const int point = static_cast<int>(random() % (count + 1));
        for (int at = 0; at < count; ++at) {
            if (at == point)
                numeral += '.';
            numeral += digit[random() % 10];
        }
        numeral += 'e';
        numeral += std::to_string(static_cast<int>(random() % 700) - 360);
        numerals.push_back(numeral);
    }
    return numerals;
}

} // namespace

void GameTest::numeralsReadAsNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("a tile's number") << "10" << 10.0;
    QTest::newRow("negative") << "-7" << -7.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("a fraction") << "2.5" << 2.5;
    QTest::newRow("leading spaces") << "  3" << 3.0;
    QTest::newRow("a plus sign") << "+4" << 4.0;
    QTest::newRow("an exponent") << "1e3" << 1000.0;
    QTest::newRow("digits then text") << "12abc" << 12.0;
    QTest::newRow("no numeral") << "?" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("more digits than a double holds exactly")
        << "123456789012345678" << 123456789012345678.0;
    QTest::newRow("a point first") << ".5" << 0.5;
    QTest::newRow("a point last") << "5." << 5.0;
    QTest::newRow("a second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("a signed exponent then text") << "25e-1x" << 2.5;
    QTest::newRow("an exponent without digits") << "1e" << 0.0;
    QTest::newRow("an exponent's sign without digits") << "1e+" << 0.0;
    QTest::newRow("a point alone") << "." << 0.0;
    QTest::newRow("a sign alone") << "-" << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << 0.0;
    QTest::newRow("infinity spelt") << "inf" << 0.0;
    QTest::newRow("too large") << "1e400" << std::numeric_limits<double>::max();
    QTest::newRow("too large, negative") << "-1e400" << -std::numeric_limits<double>::max();
    QTest::newRow("an exponent too large for any number")
        << "1e99999999999999999999" << std::numeric_limits<double>::max();
    QTest::newRow("too small") << "1e-400" << 0.0;
    QTest::newRow("halfway to the next double, to the even one")
        << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("just past halfway")
        << "9007199254740993.00000000000000000000001" << 9007199254740994.0;
    QTest::newRow("the largest double")
        << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("the smallest double")
        << "4.9406564584124654e-324" << std::numeric_limits<double>::denorm_min();
}

// Guards against a numeral read differently by the quick way for whole numbers and by the
// numeral's own reading for the rest, and against a reading other than a stream's in the
// classic locale, which the game read with before: the answer box's "10" must equal ten,
// whatever the reading.
void GameTest::numeralsReadAsNumbers() {
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(readDouble(text.toStdString()), number);
    QCOMPARE(readDouble(text.toStdString()), streamed(text.toStdString()));
}

// Guards against a reading that rounds otherwise than the C library, which the stream reads
// with: to the very bit, halfway points, subnormal numbers and long numerals included.
void GameTest::numeralsReadToTheStreamsVeryBit() {
    int differ = 0;
    for (const std::string& numeral : hardNumerals()) {
        const double read = readDouble(numeral), expected = streamed(numeral);
        if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(expected) &&
            ++differ <= 5)
            qWarning("%s: read %.17g, the stream %.17g", numeral.c_str(), read, expected);
    }
    QCOMPARE(differ, 0);
}
