#include "cues.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double LeadSeconds = 0.02, TailSeconds = 0.12;

struct Note {
    double onset;     // seconds from the start of the cue
    double frequency; // Hz of the fundamental
    double second;    // level of the second harmonic, relative to the fundamental
    double attack;    // seconds of the raised-cosine rise
    double decay;     // time constant of the exponential fall, seconds
    double stop = 1;  // seconds after the onset at which the note has faded out
};

// Rises from 0 to 1 over the given time along half a cosine: no corner at either end.
double rise(double t, double time) {
    if (t >= time)
        return 1;
    const double s = std::sin(Pi / 2 * t / time);
    return s * s;
}

void add(std::vector<double>& out, const Note& note) {
    const double fade = 0.04; // the fall to silence at the note's stop
    const auto first = std::size_t(std::lround(note.onset * SampleRate));
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / SampleRate;
        if (t >= note.stop)
            break;
        const double level =
            rise(t, note.attack) * std::exp(-t / note.decay) * rise(note.stop - t, fade);
        const double phase = 2 * Pi * note.frequency * t;
        out[i] += level * (std::sin(phase) + note.second * std::sin(2 * phase));
    }
}

// Fades the whole cue in and out so that it starts and ends on zero, scales its peak to the
// given level below full scale, rounds to 16 bits and puts silence around it.
std::vector<std::int16_t> finish(std::vector<double> out, double peakDecibels, double fadeIn,
                                 double fadeOut) {
    const double last = double(out.size() - 1) / SampleRate;
    double peak = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRate;
        out[i] *= rise(t, fadeIn) * rise(last - t, fadeOut);
        peak = std::max(peak, std::abs(out[i]));
    }
    const double scale = 32767 * std::pow(10, peakDecibels / 20) / peak;
    // Silence before and after: a player may start late into its first buffer, and may end
    // the stream as soon as the last samples are handed over, before they are heard.
    const auto lead = std::size_t(LeadSeconds * SampleRate);
    std::vector<std::int16_t> samples(lead + out.size() + std::size_t(TailSeconds * SampleRate));
    std::transform(out.begin(), out.end(), samples.begin() + std::ptrdiff_t(lead),
                   [scale](double x) { return std::int16_t(std::lround(x * scale)); });
    return samples;
}

std::vector<double> silence(double seconds) {
    return std::vector<double>(std::size_t(std::lround(seconds * SampleRate)) + 1);
}

} // namespace

// A soft drop of pitch, like a bubble: a pure tone gliding from 900 Hz down towards 350 Hz.
std::vector<std::int16_t> pop() {
    std::vector<double> out = silence(0.12);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRate;
        out[i] = std::exp(-t / 0.03) * std::sin(phase);
        phase += 2 * Pi * (350 + 550 * std::exp(-t / 0.025)) / SampleRate;
    }
    return finish(std::move(out), -9, 0.004, 0.03);
}

// Three bright notes rising through a major chord, C6 E6 G6, ringing on together.
std::vector<std::int16_t> chime() {
    std::vector<double> out = silence(0.42);
    const double notes[] = {1046.50, 1318.51, 1567.98};
    for (int n = 0; n < 3; ++n)
        add(out, {.onset = 0.08 * n,
                  .frequency = notes[n],
                  .second = 0.2,
                  .attack = 0.005,
                  .decay = 0.15});
    return finish(std::move(out), -7, 0.002, 0.06);
}

// A gentle falling third, E4 then C4, soft-edged and quieter than the chime.
std::vector<std::int16_t> twoNotes() {
    std::vector<double> out = silence(0.42);
    add(out, {.onset = 0,
              .frequency = 329.63,
              .second = 0.15,
              .attack = 0.02,
              .decay = 0.2,
              .stop = 0.2});
    add(out, {.onset = 0.17, .frequency = 261.63, .second = 0.15, .attack = 0.02, .decay = 0.2});
    return finish(std::move(out), -10, 0.002, 0.08);
}

std::string wavFile(const std::vector<std::int16_t>& samples) {
    std::string file;
    const auto text = [&](std::string_view s) { file += s; };
    const auto number = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back(char(value >> (8 * i) & 0xFF));
    };
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVEfmt ");
    number(16, 4);             // size of the format chunk
    number(1, 2);              // PCM
    number(1, 2);              // one channel
    number(SampleRate, 4);     // frames per second
    number(SampleRate * 2, 4); // bytes per second
    number(2, 2);              // bytes per frame
    number(16, 2);             // bits per sample
    text("data");
    number(dataBytes, 4);
    for (std::int16_t sample : samples)
        number(std::uint16_t(sample), 2);
    return file;
}

} // namespace sounds
