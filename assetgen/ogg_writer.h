// Writes a clip as an Ogg Vorbis file, mono at the game's sample rate, for the web bundle where the
// WAV files would be too heavy to download. The output repeats byte for byte: the stream's serial
// number is fixed and the comments hold no time stamp.
#pragma once
#include <filesystem>
#include <vector>

#include "wav_writer.h" // kSampleRate

// Vorbis' quality scale runs from -0.1 to 1; at 0.2 the game's clips keep their brightness and level.
constexpr float kVorbisQuality = 0.2f;

// Samples are expected in [-1, 1]; anything outside is clamped.
void write_ogg(const std::filesystem::path& path, const std::vector<float>& samples,
               float quality = kVorbisQuality); // throws on failure
