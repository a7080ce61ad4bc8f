// Decodes an Ogg Vorbis clip, the web bundle's format for the game's sounds, with stb_vorbis.
// Only mono clips are taken, as with WAV; a damaged, cut-off or empty stream is refused with a short
// reason: what decodes must be as long as the stream's last page says.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/wav_file.h"

namespace qs {

// Both throw std::runtime_error naming what is wrong. The header reads the stream's first pages and
// its last one, no samples: damage inside the samples shows only when they are decoded.
ClipHeader read_ogg_header(const std::string& path);
WavSamples decode_ogg(const std::vector<unsigned char>& bytes);

}  // namespace qs
