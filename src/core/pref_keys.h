// Every key of the preference store: the fixed ones, and those formed from enumerator names by
// appending a suffix with nothing in between (pickaxeMinesToPop, hoeunlocked).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/enums.h"

namespace PrefKeys {

inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view Won = "Won";
inline constexpr std::string_view WinOriginal = "WinOriginal";
inline constexpr std::string_view ClickolNaAd = "ClickolNaAd";
inline constexpr std::string_view BowTutorial = "BowTutorial";
inline constexpr std::string_view vystrelil = "vystrelil";
inline constexpr std::string_view Initial = "Initial";
inline constexpr std::string_view Tarn = "Tarn";

// Count keys: the name of the block or mob itself ("nothing" is one key for both).
inline std::string_view count(blockr block) { return enum_name(block); }
inline std::string_view count(headr head) { return enum_name(head); }

// The tool's saved modifier, a string key.
inline std::string_view saved_modifier(toolr tool) { return enum_name(tool); }
// The tool's saved threshold, an integer key: its name followed by "MinesToPop".
inline constexpr std::array<std::string_view, 9> thresholds{
    "nothingMinesToPop", "pickaxeMinesToPop", "hoeMinesToPop", "flintSteelMinesToPop", "swordMinesToPop",
    "shovelMinesToPop", "bowMinesToPop", "axeMinesToPop", "placeMinesToPop"};
inline std::string_view threshold(toolr tool) { return is_declared(tool) ? thresholds[std::size_t(tool)] : ""; }
inline std::string unlocked(toolr tool) { return std::string(enum_name(tool)) + "unlocked"; }

}  // namespace PrefKeys
