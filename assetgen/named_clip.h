// A synthesised clip with the game path it ships under (no extension), e.g. "sounds/dig/stone_coal_1".
#pragma once
#include <string>
#include <string_view>

#include "synth.h"

struct NamedClip {
    std::string path;
    Clip samples;
};

// "sounds/<folder>/<name>_<n>": the numbering the game's clip arrays are filled from.
inline std::string clip_path(std::string_view folder, std::string_view name, int n) {
    return "sounds/" + std::string(folder) + "/" + std::string(name) + "_" + std::to_string(n);
}
