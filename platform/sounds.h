// The sound cues of the desktop program, played with Qt Multimedia from a module loaded only
// when they are asked for: a game without them loads no audio library.
#pragma once

#include "window/cues.h"

#include <memory>

namespace platform {

// The cues, loaded and ready to play; null, after one line on standard error, when the module
// beside the program or an audio device is missing.
std::unique_ptr<window::SoundSink> loadSounds();

} // namespace platform
