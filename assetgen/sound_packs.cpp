/*
 * Sorts the clips into packs by their game path, joins each pack into one stream with silence
 * after every clip, and encodes it. Each stream is then decoded again and cut back into clips, so
 * the caller gets the samples as the codec leaves them. Writing, index and cutting share one
 * layout, clip length plus gap, and must change together. The index is written last, once every
 * pack has decoded to its right length.
 */
#include "sound_packs.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "ogg_reader.h"
#include "ogg_writer.h"
#include "scene/modifier_values.h"

namespace {

// Silence after every clip, a long block and more of the codec's: no clip's sound spreads into the
// next one's stretch.
constexpr std::size_t kGapSamples = 4096;
// Must hold every name pack_of can return: a clip whose pack is not listed would get no index line
// and come back empty. The order here is also the order of the index.
constexpr std::string_view kPacks[] = {"first", "first_others", "stones", "later"};

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

// The first stone's first dig and first pop are enough for the first swings and the first break;
// its other variants follow in a small pack of their own, ahead of the other stones'.
std::string_view pack_of(std::string_view path) {
    for (const BlockEntryValues& stone : picker::stones)
        for (std::string_view kind : {"sounds/dig/", "sounds/pop/"}) {
            std::string stem = std::string(kind) + std::string(enum_name(stone.block)) + "_";
            if (!starts_with(path, stem)) continue;
            if (stone.block != picker::stones[0].block) return "stones";
            // The whole remainder must be "1", so a variant "10" goes to the others.
            return path.substr(stem.size()) == "1" ? "first" : "first_others";
        }
    return "later";
}

std::vector<std::vector<float>> write_sound_packs(const std::filesystem::path& dir, const std::vector<PackedClip>& clips) {
    std::filesystem::create_directories(dir);
    // Sized at the start because the packs fill it out of order, each clip at its own place in
    // `clips`.
    std::vector<std::vector<float>> decoded(clips.size());
    std::string index = "# The game's sounds packed: `pack NAME RATE SAMPLES` for the stream NAME.ogg beside this file,\n"
                        "# `clip PATH PACK FIRST COUNT` for each clip: its first sample in the pack and its samples.\n";
    std::string clip_lines;
    for (std::string_view pack : kPacks) {
        std::vector<float> stream;
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < clips.size(); ++i) {
            if (pack_of(clips[i].path) != pack) continue;
            members.push_back(i);
            // The stream's size is read before the clip is appended, which makes it the clip's
            // first sample. After a first clip of 1000 samples the second starts at 1000 + 4096 =
            // 5096.
            clip_lines += "clip " + clips[i].path + " " + std::string(pack) + " " + std::to_string(stream.size()) + " " +
                          std::to_string(clips[i].samples->size()) + "\n";
            stream.insert(stream.end(), clips[i].samples->begin(), clips[i].samples->end());
            stream.insert(stream.end(), kGapSamples, 0.0f);
        }
        // A pack without clips gets neither a stream nor an index line.
        if (members.empty()) continue;
        const std::filesystem::path file = dir / (std::string(pack) + ".ogg");
        write_ogg(file, stream);
        index += "pack " + std::string(pack) + " " + std::to_string(kSampleRate) + " " + std::to_string(stream.size()) + "\n";
        const std::vector<float> back = decode_ogg_file(file);
        // The offsets in the index count samples, so they hold only if the codec gives back
        // exactly as many as went in.
        if (back.size() != stream.size()) throw std::runtime_error(file.string() + " decodes to another length");
        std::size_t at = 0;
        for (std::size_t i : members) {
            decoded[i].assign(back.begin() + std::ptrdiff_t(at), back.begin() + std::ptrdiff_t(at + clips[i].samples->size()));
            at += clips[i].samples->size() + kGapSamples;
        }
    }
    std::ofstream out(dir / "index.txt", std::ios::binary);
    out << index << clip_lines;
    // A failed open leaves the stream in a failed state, so this one test covers opening as well
    // as the writes.
    if (!out) throw std::runtime_error("cannot write " + (dir / "index.txt").string());
    return decoded;
}
