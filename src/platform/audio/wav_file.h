// Reads a WAV file of 16-bit PCM mono samples, the one format the game's sounds come in. Anything
// else (other sample formats, more channels, a cut-off file) is refused with a short reason. The
// header alone tells a clip's length, so the game learns it without reading the samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qs {

struct WavSamples {
    int sample_rate = 0;
    std::vector<int16_t> samples;

    float length() const { return float(double(samples.size()) / sample_rate); }
};

// What a clip file says of itself before its samples: their rate and count.
struct ClipHeader {
    int sample_rate = 0;
    std::size_t sample_count = 0;

    float length() const { return float(double(sample_count) / sample_rate); }
};

// Both throw std::runtime_error naming what is wrong with the file; the header is checked as fully
// as the whole file is, so a file whose header reads is one whose samples read.
ClipHeader read_wav_header(const std::string& path);
WavSamples read_wav_file(const std::string& path);

}  // namespace qs
