#include "platform/audio/wav_file.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace qs {
namespace {

uint32_t u32(const unsigned char* at) { return at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24; }
uint16_t u16(const unsigned char* at) { return uint16_t(at[0] | at[1] << 8); }

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool read_bytes(std::FILE* file, unsigned char* into, std::size_t count) {
    return std::fread(into, 1, count, file) == count;
}

struct WavLayout {
    ClipHeader header;
    std::size_t data_offset = 0;  // of the first sample in the file
};

// Walks the chunks up to the samples, reading only the chunk headers and the format.
WavLayout read_layout(std::FILE* file) {
    long end = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) end = std::ftell(file);
    if (end < 0 || std::fseek(file, 0, SEEK_SET) != 0) throw std::runtime_error("cannot read the file");
    const std::size_t file_size = std::size_t(end);
    unsigned char riff[12];
    if (file_size < 12 || !read_bytes(file, riff, 12) || std::memcmp(riff, "RIFF", 4) ||
        std::memcmp(riff + 8, "WAVE", 4))
        throw std::runtime_error("not a RIFF WAVE file");

    WavLayout layout;
    bool have_format = false;
    // Chunks follow one another, each padded to an even size; unknown ones (LIST, fact) are skipped.
    // A chunk that starts where the last read ended is read on from the file's buffer: a seek
    // would drop the buffer and read the file again, and the usual header is three chunks in a row.
    std::size_t read_to = 12;
    for (std::size_t at = 12; at + 8 <= file_size;) {
        unsigned char chunk[8];
        if (at != read_to && std::fseek(file, long(at), SEEK_SET) != 0) throw std::runtime_error("cannot read the file");
        if (!read_bytes(file, chunk, 8)) throw std::runtime_error("cannot read the file");
        read_to = at + 8;
        uint32_t size = u32(chunk + 4);
        if (size > file_size - at - 8) throw std::runtime_error("a chunk runs past the end of the file");
        if (!std::memcmp(chunk, "fmt ", 4)) {
            if (size < 16) throw std::runtime_error("the format chunk is too short");
            unsigned char body[16];
            if (!read_bytes(file, body, 16)) throw std::runtime_error("cannot read the file");
            read_to += 16;
            if (u16(body) != 1) throw std::runtime_error("not PCM samples");
            if (u16(body + 2) != 1) throw std::runtime_error("not mono");
            if (u16(body + 14) != 16) throw std::runtime_error("not 16-bit samples");
            layout.header.sample_rate = int(u32(body + 4));
            if (layout.header.sample_rate <= 0) throw std::runtime_error("no sample rate");
            have_format = true;
        } else if (!std::memcmp(chunk, "data", 4)) {
            if (!have_format) throw std::runtime_error("the samples come before their format");
            if (size < 2) throw std::runtime_error("no samples");
            layout.header.sample_count = size / 2;
            layout.data_offset = at + 8;
            return layout;
        }
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(have_format ? "no data chunk" : "no format chunk");
}

File open(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw std::runtime_error("cannot open the file");
    return file;
}

}  // namespace

ClipHeader read_wav_header(const std::string& path) {
    File file = open(path);
    return read_layout(file.get()).header;
}

WavSamples read_wav_file(const std::string& path) {
    File file = open(path);
    WavLayout layout = read_layout(file.get());
    std::vector<unsigned char> bytes(layout.header.sample_count * 2);
    if (std::fseek(file.get(), long(layout.data_offset), SEEK_SET) != 0 || !read_bytes(file.get(), bytes.data(), bytes.size()))
        throw std::runtime_error("cannot read the samples");
    WavSamples wav;
    wav.sample_rate = layout.header.sample_rate;
    wav.samples.resize(layout.header.sample_count);
    for (std::size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = int16_t(u16(bytes.data() + 2 * i));
    return wav;
}

}  // namespace qs
