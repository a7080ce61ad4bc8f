/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, and writes it in one
 * go. The put helpers append low byte first by shifting, so the result is little-endian on any
 * host.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

void put_u32(std::vector<char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(char(v >> (8 * i)));
}

void put_u16(std::vector<char>& out, uint16_t v) {
    out.push_back(char(v));
    out.push_back(char(v >> 8));
}

void put_tag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

void write_wav(const std::filesystem::path& path, const std::vector<float>& samples) {
    const uint32_t data_bytes = uint32_t(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 44 - 8 = 36, plus the data.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1); // PCM
    put_u16(out, 1); // mono
    put_u32(out, kSampleRate);
    put_u32(out, kSampleRate * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (float s : samples)
        put_u16(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));

    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), std::streamsize(out.size()));
    // A failed open also ends here, since writing to a stream that did not open leaves it failed.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}
