#include "platform/audio/ogg_file.h"

#include "platform/audio/clip_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace qs {
namespace {

struct VorbisCloser {
    void operator()(stb_vorbis* stream) const { stb_vorbis_close(stream); }
};

// The checks a stream passes before its samples: mono, a usable rate, a last page with the length.
ClipHeader checked_header(stb_vorbis* stream) {
    stb_vorbis_info info = stb_vorbis_get_info(stream);
    if (info.channels != 1) throw std::runtime_error("not mono");
    if (info.sample_rate <= 0 || info.sample_rate > 192000) throw std::runtime_error("no usable sample rate");
    // The last page tells the length; a stream cut short has none, a damaged one decodes to another.
    unsigned declared = stb_vorbis_stream_length_in_samples(stream);
    if (declared == 0) throw std::runtime_error("cut off or empty: the stream has no last page");
    return ClipHeader{int(info.sample_rate), declared};
}

std::runtime_error not_vorbis(int error) {
    return std::runtime_error("not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(error) + ")");
}

std::runtime_error not_vorbis(const std::string& why) { return std::runtime_error("not an Ogg Vorbis stream: " + why); }

uint32_t le32(const unsigned char* at) { return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24; }

constexpr unsigned kFirstPage = 0x02, kLastPage = 0x04;
constexpr uint64_t kNoGranule = ~uint64_t(0);

struct OggPage {
    unsigned flags;
    uint64_t granule;
    std::size_t body, body_size, end;  // offsets in the file
    int packets_ended;                  // lacing values under 255 end a packet
};

// The CRC of an Ogg page: polynomial 0x04c11db7, unreflected, over the page with its CRC field zeroed.
uint32_t page_crc(const unsigned char* page, std::size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char byte = i >= 22 && i < 26 ? 0 : page[i];
        crc = (crc << 8) ^ table[(crc >> 24) ^ byte];
    }
    return crc;
}

// The whole, intact page that starts at `at`, if one does.
std::optional<OggPage> page_at(const std::vector<unsigned char>& bytes, std::size_t at) {
    constexpr std::size_t kHeader = 27;
    if (at + kHeader > bytes.size() || std::memcmp(&bytes[at], "OggS", 4) != 0 || bytes[at + 4] != 0) return {};
    const std::size_t segments = bytes[at + 26];
    if (at + kHeader + segments > bytes.size()) return {};
    std::size_t body_size = 0;
    int packets_ended = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        body_size += bytes[at + kHeader + i];
        packets_ended += bytes[at + kHeader + i] < 255;
    }
    const std::size_t body = at + kHeader + segments, end = body + body_size;
    if (end > bytes.size() || page_crc(&bytes[at], end - at) != le32(&bytes[at + 22])) return {};
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | bytes[at + 6 + std::size_t(i)];
    return OggPage{bytes[at + 5], granule, body, body_size, end, packets_ended};
}

// The page flagged last that ends the file, searched back from the end to `from`.
std::optional<OggPage> last_page(const std::vector<unsigned char>& bytes, std::size_t from) {
    for (std::size_t at = bytes.size(); at-- > from;) {
        if (bytes[at] != 'O') continue;
        std::optional<OggPage> page = page_at(bytes, at);
        if (page && page->end == bytes.size()) return (page->flags & kLastPage) ? page : std::nullopt;
    }
    return {};
}

}  // namespace

// Read from the stream's pages alone, without the decoder's set-up (which unpacks every codebook and
// took most of a page's start with hundreds of clips).
ClipHeader read_ogg_header(const std::string& path) {
    const std::vector<unsigned char> bytes = read_file_bytes(path);
    const std::optional<OggPage> first = page_at(bytes, 0);
    // The identification packet: type 1, "vorbis", version 0, channels, rate.
    if (!first || !(first->flags & kFirstPage) || first->body_size < 16 ||
        std::memcmp(&bytes[first->body], "\x01vorbis", 7) != 0 || le32(&bytes[first->body + 7]) != 0)
        throw not_vorbis("no identification header");
    const int channels = bytes[first->body + 11];
    const uint32_t rate = le32(&bytes[first->body + 12]);
    if (channels != 1) throw std::runtime_error("not mono");
    if (rate == 0 || rate > 192000) throw std::runtime_error("no usable sample rate");

    // The comment and set-up packets follow: the pages up to the third packet's end must be whole.
    std::size_t at = first->end;
    for (int packets = first->packets_ended; packets < 3;) {
        const std::optional<OggPage> page = page_at(bytes, at);
        if (!page) throw not_vorbis("its set-up is cut short");
        packets += page->packets_ended;
        at = page->end;
    }

    // The last page ends the file and carries the length; a stream cut short has none.
    const std::optional<OggPage> last = last_page(bytes, at);
    if (!last || last->granule == kNoGranule || last->granule == 0)
        throw std::runtime_error("cut off or empty: the stream has no last page");
    return ClipHeader{int(rate), std::size_t(last->granule)};
}

WavSamples decode_ogg(const std::vector<unsigned char>& bytes) {
    if (bytes.size() > std::size_t(INT_MAX)) throw std::runtime_error("the file is too large");
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> stream(stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr));
    if (!stream) throw not_vorbis(error);
    const ClipHeader header = checked_header(stream.get());
    const unsigned declared = unsigned(header.sample_count);

    WavSamples clip;
    clip.sample_rate = header.sample_rate;
    // A forged length reserves no more than ten minutes.
    clip.samples.reserve(std::min<std::size_t>(declared, std::size_t(header.sample_rate) * 600));
    short frame[4096];
    for (int got; (got = stb_vorbis_get_samples_short_interleaved(stream.get(), 1, frame, int(std::size(frame)))) > 0;)
        clip.samples.insert(clip.samples.end(), frame, frame + got);
    if (clip.samples.size() != declared)
        throw std::runtime_error("damaged: " + std::to_string(clip.samples.size()) + " of its " + std::to_string(declared) +
                                 " samples decode");
    return clip;
}

}  // namespace qs
