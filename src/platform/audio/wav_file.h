// Reads a WAV file of 16-bit PCM mono samples, the one format the game's sounds come in. Anything
// else (other sample formats, more channels, a cut-off file) is refused with a short reason.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qs {

struct WavSamples {
    int sample_rate = 0;
    std::vector<int16_t> samples;

    float length() const { return float(double(samples.size()) / sample_rate); }
};

// Throws std::runtime_error naming what is wrong with the file.
WavSamples read_wav_file(const std::string& path);

}  // namespace qs
