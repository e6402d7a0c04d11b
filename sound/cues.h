// The game's three sound cues, synthesized from code: every run gives the same samples and the
// same file bytes. Plain C++: the page makes its cues with it, the desktop's module names its
// files by it, and the generator writes those files with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sounds {

constexpr int SampleRate = 44100; // mono, 16-bit signed

struct Sound {
    std::string_view file; // under assets/sounds
    std::vector<std::int16_t> (*synthesize)();
};

std::vector<std::int16_t> pop();
std::vector<std::int16_t> chime();
std::vector<std::int16_t> twoNotes();

// In the order of form::Cue: Count, Right, Wrong.
inline constexpr Sound Sounds[] = {
    {"count.wav", pop}, {"right.wav", chime}, {"wrong.wav", twoNotes}};

// A canonical 44-byte RIFF/WAVE header (PCM, mono, 16-bit, SampleRate) followed by the samples.
std::string wavFile(const std::vector<std::int16_t>& samples);

} // namespace sounds
