// The web bundle's sounds: every clip's Ogg Vorbis copy packed into a few streams of clips one after
// another, so the codec's set-up (about 3 KB) is written once a pack instead of once a clip, with an
// index of each clip's place. `first` holds what a new player hears first (the first stone's first
// dig and first pop), in the page's first download; `first_others` the first stone's other digs and
// pops, `stones` the pickaxe's other stones and `later` the rest, all fetched after the first frame.
//
// sounds/packs/index.txt, one entry a line:
//   pack NAME RATE SAMPLES        the stream NAME.ogg beside the index: its rate and its samples
//   clip PATH PACK FIRST COUNT    a clip's game path, its pack, its first sample there and its samples
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct PackedClip {
    std::string path;                  // game path, e.g. "sounds/dig/stone_coal_1"
    const std::vector<float>* samples; // in [-1, 1]
};

// The pack a clip of that game path belongs in.
std::string_view pack_of(std::string_view path);

// Writes every pack's stream and the index into `dir`; gives back each clip's samples as the stream
// decodes them, in the order of `clips`. Throws on failure.
std::vector<std::vector<float>> write_sound_packs(const std::filesystem::path& dir, const std::vector<PackedClip>& clips);
