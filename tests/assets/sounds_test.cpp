// The stored sound cues: what a child's ear relies on (short, soft, no click, nothing clipped
// by the player) and that the game's synthesis (sound/) still makes them byte for byte.
#include "sound/cues.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QByteArray contents(std::string_view file) {
    QFile stored(QStringLiteral(SOURCE_ROOT "/assets/sounds/") + QLatin1String(file));
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
}

int u16(const QByteArray& data, int at) {
    return quint8(data[at]) | quint8(data[at + 1]) << 8;
}
qint64 u32(const QByteArray& data, int at) {
    return u16(data, at) | qint64(u16(data, at + 2)) << 16;
}

std::vector<int> samplesOf(const QByteArray& data) {
    std::vector<int> samples;
    for (int at = 44; at + 1 < data.size(); at += 2)
        samples.push_back(qint16(u16(data, at)));
    return samples;
}

} // namespace

class SoundsTest : public QObject {
    Q_OBJECT

private slots:
    void storedCue_data();
    void storedCue();
    void generatorWritesTheStoredBytes_data();
    void generatorWritesTheStoredBytes();
};

void SoundsTest::storedCue_data() {
    QTest::addColumn<QByteArray>("file");
    for (const sounds::Sound& sound : sounds::Sounds)
        QTest::newRow(sound.file.data()) << contents(sound.file);
}

// A cue the player cannot read, one that still sounds when the next event comes, one that is
// loud, clipped, or starts or stops with a click would be in the way of the game.
void SoundsTest::storedCue() {
    QFETCH(QByteArray, file);
    QVERIFY(file.size() > 44);
    QCOMPARE(file.left(4), "RIFF");
    QCOMPARE(u32(file, 4), file.size() - 8);
    QCOMPARE(file.mid(8, 8), "WAVEfmt ");
    QCOMPARE(u32(file, 16), 16);
    QCOMPARE(u16(file, 20), 1); // PCM
    QCOMPARE(u16(file, 22), 1); // mono
    QCOMPARE(u32(file, 24), sounds::SampleRate);
    QCOMPARE(u16(file, 34), 16);
    QCOMPARE(file.mid(36, 4), "data");
    QCOMPARE(u32(file, 40), file.size() - 44);

    const std::vector<int> samples = samplesOf(file);
    const double seconds = double(samples.size()) / sounds::SampleRate;
    QVERIFY2(seconds > 0.05 && seconds < 0.6, qPrintable(QString::number(seconds)));

    int peak = 0;
    for (int sample : samples)
        peak = std::max(peak, std::abs(sample));
    const double peakDecibels = 20 * std::log10(peak / 32768.0);
    QVERIFY2(peakDecibels <= -6 && peakDecibels > -20, qPrintable(QString::number(peakDecibels)));

    QVERIFY(std::abs(samples.front()) <= 16);
    QVERIFY(std::abs(samples.back()) <= 16);
    // Silence around the sound: a player that starts late into its first buffer, or ends the
    // stream once the last samples are handed over, clips only silence.
    const auto loudest = [](auto from, auto to) {
        return std::abs(
            *std::max_element(from, to, [](int a, int b) { return std::abs(a) < std::abs(b); }));
    };
    const auto lead = std::ptrdiff_t(sounds::SampleRate * 0.015);
    const auto tail = std::ptrdiff_t(sounds::SampleRate * 0.1);
    QVERIFY(loudest(samples.begin(), samples.begin() + lead) <= 16);
    QVERIFY(loudest(samples.end() - tail, samples.end()) <= 16);
    // A smooth wave of these pitches never moves by more than a third of its peak from one
    // sample to the next; a click does.
    for (std::size_t i = 1; i < samples.size(); ++i)
        QVERIFY2(std::abs(samples[i] - samples[i - 1]) <= peak / 3,
                 qPrintable(QString("a jump at sample %1").arg(i)));
}

void SoundsTest::generatorWritesTheStoredBytes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("generated");
    for (const sounds::Sound& sound : sounds::Sounds) {
        const std::string bytes = sounds::wavFile(sound.synthesize());
        QTest::newRow(sound.file.data())
            << contents(sound.file) << QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
}

// The committed files are what the generator writes: a changed drawing of a cue was not
// forgotten in the tree, and the stored files were not edited by hand.
void SoundsTest::generatorWritesTheStoredBytes() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, generated);
    QVERIFY(!file.isEmpty());
    QCOMPARE(file.size(), generated.size());
    QVERIFY(file == generated);
}

QTEST_GUILESS_MAIN(SoundsTest)

#include "sounds_test.moc"
