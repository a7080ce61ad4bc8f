/*
 * Checks and decodes packs of sounds, and parses the text index that says where each clip lies in
 * them. The `SoundPack` constructor walks the stream page by page with `page_at`, which verifies
 * each checksum, and only then opens the decoder over the same bytes. `decode` seeks and reads one
 * clip, so clips may be taken in any order, but the calls share one decoder position and must not
 * overlap. `SoundIndex::read` goes through the lines once, so a pack has to be listed before its
 * clips.
 */
#include "platform/audio/sound_pack.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/text/words.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace qs {
namespace {

std::runtime_error not_vorbis(const std::string& why) { return std::runtime_error("not an Ogg Vorbis stream: " + why); }

uint32_t le32(const unsigned char* at) { return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24; }

constexpr unsigned kFirstPage = 0x02, kLastPage = 0x04;

struct OggPage {
    unsigned flags;
    uint64_t granule;
    std::size_t body, body_size, end;  // offsets in the file
};

// The CRC of an Ogg page: polynomial 0x04c11db7, unreflected, over the page with its CRC field zeroed.
uint32_t page_crc(const unsigned char* page, std::size_t size) {
    // Built once, at the first call: entry i is what a top byte of i leaves after eight shifts.
    // For i = 1, seven shifts give 0x80000000 and the eighth drops that bit and leaves 0x04c11db7.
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
    // The size is tested first, so the comparison and the fixed header fields below stay inside
    // the bytes.
    if (at + kHeader > bytes.size() || std::memcmp(&bytes[at], "OggS", 4) != 0 || bytes[at + 4] != 0) return {};
    const std::size_t segments = bytes[at + 26];
    if (at + kHeader + segments > bytes.size()) return {};
    std::size_t body_size = 0;
    // The body's length is the sum of the segment table: two segments of 255 and 10 bytes make a
    // body of 265, and the page ends 27 + 2 + 265 = 294 bytes after `at`.
    for (std::size_t i = 0; i < segments; ++i) body_size += bytes[at + kHeader + i];
    const std::size_t body = at + kHeader + segments, end = body + body_size;
    // The end is checked before the checksum, which reads every byte up to it.
    if (end > bytes.size() || page_crc(&bytes[at], end - at) != le32(&bytes[at + 22])) return {};
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | bytes[at + 6 + std::size_t(i)];
    return OggPage{bytes[at + 5], granule, body, body_size, end};
}

}  // namespace

// Every page is checked whole before anything decodes: a pack cut short or damaged anywhere is
// refused at once, rather than part of its sounds playing.
SoundPack::SoundPack(std::vector<unsigned char> bytes, int rate) : bytes_(std::move(bytes)) {
    // The decoder takes the length as an int, so a larger size would not survive the cast below.
    if (bytes_.size() > std::size_t(INT_MAX)) throw std::runtime_error("the pack is too large");
    // Empty input gives no page and is refused here. The 16 bytes asked of the body cover the last
    // field read, the rate at offsets 12 to 15.
    const std::optional<OggPage> first = page_at(bytes_, 0);
    // The identification packet: type 1, "vorbis", version 0, channels, rate.
    if (!first || !(first->flags & kFirstPage) || first->body_size < 16 ||
        std::memcmp(&bytes_[first->body], "\x01vorbis", 7) != 0 || le32(&bytes_[first->body + 7]) != 0)
        throw not_vorbis("no identification header");
    if (bytes_[first->body + 11] != 1) throw std::runtime_error("not mono");
    if (le32(&bytes_[first->body + 12]) != uint32_t(rate))
        throw std::runtime_error("its rate is not the index's " + std::to_string(rate));
    std::optional<OggPage> page = first;
    // Each page must start exactly where the one before ended, so stray bytes between pages are
    // refused too.
    while (page->end < bytes_.size()) {
        page = page_at(bytes_, page->end);
        if (!page) throw std::runtime_error("damaged or cut short: a page does not read whole");
    }
    // A cut that falls between two pages leaves only intact ones, so the flag alone gives it away.
    if (!(page->flags & kLastPage)) throw std::runtime_error("cut short: its last page is missing");
    int error = 0;
    // Opened last: the destructor does not run when a constructor throws, so a check failing after
    // this would leak the decoder.
    stream_ = stb_vorbis_open_memory(bytes_.data(), int(bytes_.size()), &error, nullptr);
    if (!stream_) throw std::runtime_error("not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(error) + ")");
}

SoundPack::~SoundPack() {
    // The decoder is closed while `bytes_`, which it reads from, still exists; members go after
    // this body.
    if (stream_) stb_vorbis_close(stream_);
}

std::vector<int16_t> SoundPack::decode(std::size_t first, std::size_t count) {
    // The range test comes before the cast, which would wrap: 2^32 + 5 would seek to sample 5.
    if (first > UINT_MAX || !stb_vorbis_seek(stream_, unsigned(first)))
        throw std::runtime_error("damaged: its stretch at " + std::to_string(first) + " cannot be reached");
    std::vector<int16_t> samples(count);
    std::size_t got = 0;
    while (got < count) {
        // Asking for at most 65536 at a time keeps the count within an int: 150000 samples take
        // steps of 65536, 65536 and 18928. With one channel, the returned samples per channel
        // equal the values written.
        int step = stb_vorbis_get_samples_short_interleaved(stream_, 1, samples.data() + got, int(std::min<std::size_t>(count - got, 1 << 16)));
        if (step <= 0) break;
        got += std::size_t(step);
    }
    // An early end of the stream only leaves the loop; here it becomes an error, so no shortened
    // clip is returned.
    if (got != count)
        throw std::runtime_error("damaged: " + std::to_string(got) + " of its " + std::to_string(count) + " samples decode");
    return samples;
}

SoundIndex SoundIndex::read(const std::string& text) {
    SoundIndex index;
    const std::vector<std::string_view> lines = lines_of(text);
    // Counted from 1, skipped lines included, so an error names the line as an editor shows it.
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::vector<std::string_view> words = words_of(lines[number - 1]);
        if (words.empty() || words[0][0] == '#') continue;
        const std::string_view kind = words[0];
        auto bad = [&](const std::string& why) {
            return std::runtime_error("line " + std::to_string(number) + ": " + why);
        };
        if (kind == "pack") {
            Pack entry;
            if (words.size() != 4 || !number_of(words[2], entry.rate) || !number_of(words[3], entry.samples))
                throw bad("not `pack NAME RATE SAMPLES`");
            entry.name = words[1];
            if (entry.rate <= 0 || entry.rate > 192000) throw bad("no usable rate");
            // The name becomes part of a file name, so `a/b` and `a.ogg` are both refused.
            if (entry.name.find_first_of("/\\.") != std::string::npos) throw bad("a pack's name is a plain name");
            index.packs.push_back(entry);
        } else if (kind == "clip") {
            Clip clip;
            if (words.size() != 5 || !number_of(words[3], clip.first) || !number_of(words[4], clip.count))
                throw bad("not `clip PATH PACK FIRST COUNT`");
            const std::string name(words[1]), pack(words[2]);
            auto known = std::find_if(index.packs.begin(), index.packs.end(), [&](const Pack& p) { return p.name == pack; });
            if (known == index.packs.end()) throw bad("no pack " + pack + " before it");
            // Subtracting avoids the overflow `first + count` could have, and the middle test
            // keeps the difference from wrapping. In a pack of 1000 samples, a clip from 900 may
            // have 100 samples but not 101.
            if (clip.count == 0 || clip.first > known->samples || clip.count > known->samples - clip.first)
                throw bad("its stretch is not inside its pack");
            // A position rather than a pointer, as `packs` may move its entries when it grows.
            clip.pack = std::size_t(known - index.packs.begin());
            // `emplace` leaves an existing entry alone and reports it, which is how a repeated
            // path is noticed.
            if (!index.clips.emplace(name, clip).second) throw bad(name + " a second time");
        } else {
            throw bad("neither a pack nor a clip");
        }
    }
    return index;
}

const SoundIndex::Clip* SoundIndex::find(std::string_view path) const {
    // The result points into the map, so it must not outlive the index.
    auto found = clips.find(std::string(path));
    return found == clips.end() ? nullptr : &found->second;
}

}  // namespace qs
