/*
 * Resolves a factory function from a module in the program's folder and gives the caller ownership
 * of the sink it makes.
 */
#include "sounds.h"

#include "pictures.h"

#include <QLibrary>

#include <cstdio>

namespace platform {

std::unique_ptr<window::SoundSink> loadSounds() {
    // Leaving scope does not unload the module, so the sink's code stays available.
    QLibrary module(AppPath() + "/libmypabu_sounds.so");
    const auto make =
        reinterpret_cast<window::SoundSink* (*)()>(module.resolve("mypabuSoundEffects"));
    if (!make) {
        std::fprintf(stderr, "mypabu: playing without sound: %s\n",
                     qPrintable(module.errorString()));
        return nullptr;
    }
    return std::unique_ptr<window::SoundSink>(make());
}

} // namespace platform
