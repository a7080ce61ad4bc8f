// What each clip is for, and how loud it plays through a phone's speaker. Digs and hits are the
// game's steady beat and set the level; a break or a death is the reward and stands a few dB above it;
// placing and the bow's shot sit with the digs; the mobs' ambient calls and the fire's crackle loop
// (up to five at once) stay under the action; the stings of an unlock and the win stand with the rewards.
#pragma once
#include <array>
#include <string_view>

struct SoundClass {
    std::string_view name;
    std::string_view folder; // under sounds/, or the clip's own name for the single clips
    double target_lufs;      // phone loudness, see sound_measure.h
};

inline constexpr double kDigLufs = -22;

inline constexpr std::array<SoundClass, 9> kSoundClasses = {{
    {"dig", "dig", kDigLufs},
    {"hit", "hit", kDigLufs},
    {"place", "place", kDigLufs},
    {"bow", "bow_shot", kDigLufs},
    {"break", "pop", kDigLufs + 4},
    {"death", "death", kDigLufs + 4},
    {"ambient", "ambient", kDigLufs - 6},
    {"crackle", "fire_crackle", kDigLufs - 8},
    {"sting", "sting", kDigLufs + 3},
}};

// Every shipped clip stays under this true peak, so a phone's converter and the web's decoder never clip.
inline constexpr double kTruePeakLimitDb = -1;

// The class of a clip by its game path ("sounds/dig/stone_coal_1", "sounds/bow_shot"); null if none.
inline const SoundClass* sound_class_of(std::string_view path) {
    constexpr std::string_view root = "sounds/";
    if (!path.starts_with(root)) return nullptr;
    path.remove_prefix(root.size());
    std::string_view folder = path.substr(0, path.find('/'));
    for (const SoundClass& c : kSoundClasses)
        if (c.folder == folder) return &c;
    return nullptr;
}
