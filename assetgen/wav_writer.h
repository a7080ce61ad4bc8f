// Writes a clip as a 16-bit PCM mono WAV file at the game's sample rate.
#pragma once
#include <filesystem>
#include <vector>

constexpr int kSampleRate = 44100;

// Samples are expected in [-1, 1]; anything outside is clamped rather than wrapped.
void write_wav(const std::filesystem::path& path, const std::vector<float>& samples); // throws on failure
