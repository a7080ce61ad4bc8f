// Reading back what the generator wrote, as the game and a reviewer see it: WAV and Ogg samples, picture sizes,
// spectra, UTF-8 text. Shared by the asset tests and the sound report.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sound_measure.h"

struct Wav {
    int channels = 0, sample_rate = 0, bits = 0, format = 0;
    std::vector<int> samples; // raw 16-bit values
    double seconds() const { return sample_rate ? double(samples.size()) / sample_rate : 0; }
    double peak_dbfs() const;
    std::vector<float> floats() const; // in [-1, 1), as the generator made them
};

Wav read_wav(const std::filesystem::path& path); // an empty Wav if unreadable
Wav read_packed(const std::filesystem::path& wav_path); // the WAV's packed Ogg copy as decoded; empty if unreadable

struct PictureSize {
    int width = 0, height = 0, channels = 0;
};
PictureSize read_picture_size(const std::filesystem::path& path); // zeros if unreadable
int count_opaque_pixels(const std::filesystem::path& path);       // alpha above one half

struct PictureAlpha {
    int width = 0, height = 0;
    std::vector<unsigned char> alpha; // row by row
    int at(int x, int y) const { return alpha[size_t(y) * size_t(width) + size_t(x)]; }
};
PictureAlpha read_alpha(const std::filesystem::path& path); // empty if unreadable

// Power-weighted mean frequency of the clip in Hz, over Hann-windowed frames (the generator's measure).
double spectral_centroid(const Wav& wav);

std::vector<char32_t> utf8_codepoints(std::string_view text);

std::vector<std::string> files_under(const std::filesystem::path& root); // relative, sorted
std::string file_bytes(const std::filesystem::path& path);
