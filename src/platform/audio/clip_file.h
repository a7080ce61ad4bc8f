// Reads a sound file into samples by its extension: ".ogg" as Ogg Vorbis, anything else as WAV.
// Both come out as 16-bit mono samples; anything else is refused with a short reason.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/wav_file.h"

namespace qs {

// Throws std::runtime_error naming what is wrong with the file.
WavSamples read_clip_file(const std::string& path);

// The whole file in one go (the game reads a few hundred clips at start). Throws when it cannot.
std::vector<unsigned char> read_file_bytes(const std::string& path);

}  // namespace qs
