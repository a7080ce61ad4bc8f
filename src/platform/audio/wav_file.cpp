#include "platform/audio/wav_file.h"

#include "platform/audio/clip_file.h"

#include <cstring>
#include <stdexcept>

namespace qs {
namespace {

uint32_t u32(const unsigned char* at) { return at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24; }
uint16_t u16(const unsigned char* at) { return uint16_t(at[0] | at[1] << 8); }

}  // namespace

WavSamples read_wav_file(const std::string& path) {
    std::vector<unsigned char> bytes = read_file_bytes(path);
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
        throw std::runtime_error("not a RIFF WAVE file");

    WavSamples wav;
    bool have_format = false;
    // Chunks follow one another, each padded to an even size; unknown ones (LIST, fact) are skipped.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        uint32_t size = u32(chunk + 4);
        if (size > bytes.size() - at - 8) throw std::runtime_error("a chunk runs past the end of the file");
        const unsigned char* body = chunk + 8;
        if (!std::memcmp(chunk, "fmt ", 4)) {
            if (size < 16) throw std::runtime_error("the format chunk is too short");
            if (u16(body) != 1) throw std::runtime_error("not PCM samples");
            if (u16(body + 2) != 1) throw std::runtime_error("not mono");
            if (u16(body + 14) != 16) throw std::runtime_error("not 16-bit samples");
            wav.sample_rate = int(u32(body + 4));
            if (wav.sample_rate <= 0) throw std::runtime_error("no sample rate");
            have_format = true;
        } else if (!std::memcmp(chunk, "data", 4)) {
            if (!have_format) throw std::runtime_error("the samples come before their format");
            if (size < 2) throw std::runtime_error("no samples");
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = int16_t(u16(body + 2 * i));
            return wav;
        }
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(have_format ? "no data chunk" : "no format chunk");
}

}  // namespace qs
