// Reads a sound file into samples by its extension: ".ogg" as Ogg Vorbis, anything else as WAV.
// Both come out as 16-bit mono samples; anything else is refused with a short reason.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/wav_file.h"

namespace qs {

// Both throw std::runtime_error naming what is wrong with the file. The header is the clip's length
// without its samples (a WAV file's first chunks; an Ogg stream's set-up and last page).
ClipHeader read_clip_header(const std::string& path);
WavSamples read_clip_file(const std::string& path);

// The whole file in one go. Throws when it cannot.
std::vector<unsigned char> read_file_bytes(const std::string& path);

}  // namespace qs
