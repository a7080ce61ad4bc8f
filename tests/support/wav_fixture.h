// Small WAV files for the tests: 16-bit PCM mono, written by hand so a test can also damage them.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline void put_le(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char(value >> (8 * i)));
}

// A whole WAV file: a format chunk, then `extra_chunks` as they are, then the samples.
inline std::string wav_bytes(const std::vector<int16_t>& samples, int sample_rate = 1000, int format = 1,
                             int channels = 1, int bits = 16, const std::string& extra_chunks = "") {
    std::string data;
    for (int16_t sample : samples) put_le(data, uint16_t(sample), 2);
    std::string out = "RIFF";
    put_le(out, uint32_t(4 + 24 + extra_chunks.size() + 8 + data.size()), 4);
    out += "WAVEfmt ";
    put_le(out, 16, 4);
    put_le(out, uint32_t(format), 2);
    put_le(out, uint32_t(channels), 2);
    put_le(out, uint32_t(sample_rate), 4);
    put_le(out, uint32_t(sample_rate * channels * bits / 8), 4);
    put_le(out, uint32_t(channels * bits / 8), 2);
    put_le(out, uint32_t(bits), 2);
    out += extra_chunks + "data";
    put_le(out, uint32_t(data.size()), 4);
    return out + data;
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A clip of `seconds` at 1000 samples a second (so lengths are exact), a quiet square wave.
inline void write_clip(const std::filesystem::path& assets, const std::string& name, double seconds) {
    std::vector<int16_t> samples(std::size_t(std::lround(seconds * 1000)));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 5) % 2 ? 3000 : -3000;
    write_file(assets / "sounds" / (name + ".wav"), wav_bytes(samples));
}
