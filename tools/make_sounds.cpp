// Writes the game's sound cues into assets/sounds of the given project root:
//   count.wav  a picture counted     right.wav  a right answer     wrong.wav  a wrong answer
#include "sound/cues.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <project root>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "assets" / "sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const sounds::Sound& sound : sounds::Sounds) {
        const std::string bytes = sounds::wavFile(sound.synthesize());
        const std::filesystem::path path = folder / std::string(sound.file);
        std::ofstream file(path, std::ios::binary);
        if (!file.write(bytes.data(), std::streamsize(bytes.size())) || !file.flush()) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("assets/sounds/%s\n", std::string(sound.file).c_str());
    }
    return 0;
}
