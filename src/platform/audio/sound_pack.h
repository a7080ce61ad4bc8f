// The web bundle's sounds, packed by the asset generator: a few Ogg Vorbis streams, each of many
// clips one after another (the codec's set-up once a pack, not once a clip), and an index of each
// clip's pack, first sample and length, which tells every clip's length before any pack is here.
//
// sounds/packs/index.txt, one entry a line (`#` starts a comment):
//   pack NAME RATE SAMPLES        the stream NAME.ogg beside the index: its rate and its samples
//   clip PATH PACK FIRST COUNT    a clip's game path, its pack, its first sample there and its samples
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace qs {

struct SoundIndex {
    struct Pack {
        std::string name;  // the stream is NAME.ogg
        int rate = 0;
        std::size_t samples = 0;
    };
    struct Clip {
        std::size_t pack = 0;  // in `packs`
        std::size_t first = 0, count = 0;
    };
    std::vector<Pack> packs;
    std::map<std::string, Clip, std::less<>> clips;  // by game path

    // Throws std::runtime_error naming the line and what is wrong with it.
    static SoundIndex read(const std::string& text);
    const Clip* find(std::string_view path) const;  // none when not packed
};

// One pack's stream, checked whole when made, decoded a clip at a time with stb_vorbis.
class SoundPack {
public:
    // Throws std::runtime_error with the reason when the stream is damaged, cut short, not mono or
    // not of the index's rate.
    SoundPack(std::vector<unsigned char> bytes, int rate);
    ~SoundPack();
    SoundPack(const SoundPack&) = delete;
    SoundPack& operator=(const SoundPack&) = delete;

    // The `count` samples from `first` on. Throws when they do not decode.
    std::vector<int16_t> decode(std::size_t first, std::size_t count);

private:
    std::vector<unsigned char> bytes_;  // the decoder reads from them
    stb_vorbis* stream_ = nullptr;
};

}  // namespace qs
