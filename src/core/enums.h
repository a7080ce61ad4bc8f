// The game's enumerations. Their declared names are their text form, letter for letter: that text
// is a key of the preference store and part of log lines, so the odd spellings are stored data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class toolr : int32_t { nothing, pickaxe, hoe, flintSteel, sword, shovel, bow, axe, place };

enum class headr : int32_t {
    nothing, endeman, wolf, chicken, blaze, cow, creper, ghast, pigman,
    zombie, guardian, spider, sheep, skeleton, testifican, pig, giant, steve
};

enum class blockr : int32_t {
    nothing, stone_cobblestone, stone_coal, stone_diamond, stone_emereald, stone_gold, stone_ice,
    stone_iron, stone_lapis, stone_obsidian, stone_redstone, wood_acacia, wood_britch, wood_dark_oak,
    wood_jungle, wood_oak, wood_spruce, grass_clay, grass_dirt, grass_gravel, grass_sand, grass_snow,
    hoe_grass, flintsteel
};

enum class direction : int32_t { left, right, up, down };
enum class Chanel : int32_t { Free, Dig, Pop, Ambient };
enum class ModifierState : int32_t { up, down };
enum class TexturePack : int32_t { Nothing, Initial, Tarn };
enum class BowState : int32_t { Idle, Low, Medium, Hard };

// The declared names of each enumeration, indexed by value.
template <class E>
struct EnumNames;

template <> struct EnumNames<toolr> {
    static constexpr std::array<std::string_view, 9> names{
        "nothing", "pickaxe", "hoe", "flintSteel", "sword", "shovel", "bow", "axe", "place"};
};
template <> struct EnumNames<headr> {
    static constexpr std::array<std::string_view, 18> names{
        "nothing", "endeman", "wolf", "chicken", "blaze", "cow", "creper", "ghast", "pigman",
        "zombie", "guardian", "spider", "sheep", "skeleton", "testifican", "pig", "giant", "steve"};
};
template <> struct EnumNames<blockr> {
    static constexpr std::array<std::string_view, 24> names{
        "nothing", "stone_cobblestone", "stone_coal", "stone_diamond", "stone_emereald", "stone_gold",
        "stone_ice", "stone_iron", "stone_lapis", "stone_obsidian", "stone_redstone", "wood_acacia",
        "wood_britch", "wood_dark_oak", "wood_jungle", "wood_oak", "wood_spruce", "grass_clay",
        "grass_dirt", "grass_gravel", "grass_sand", "grass_snow", "hoe_grass", "flintsteel"};
};
template <> struct EnumNames<direction> {
    static constexpr std::array<std::string_view, 4> names{"left", "right", "up", "down"};
};
template <> struct EnumNames<Chanel> {
    static constexpr std::array<std::string_view, 4> names{"Free", "Dig", "Pop", "Ambient"};
};
template <> struct EnumNames<ModifierState> {
    static constexpr std::array<std::string_view, 2> names{"up", "down"};
};
template <> struct EnumNames<TexturePack> {
    static constexpr std::array<std::string_view, 3> names{"Nothing", "Initial", "Tarn"};
};
template <> struct EnumNames<BowState> {
    static constexpr std::array<std::string_view, 4> names{"Idle", "Low", "Medium", "Hard"};
};

template <class E>
constexpr int enum_count() {
    return int(EnumNames<E>::names.size());
}

template <class E>
constexpr bool is_declared(E value) {
    return int32_t(value) >= 0 && int32_t(value) < enum_count<E>();
}

// The text form of a declared value; empty for a value outside the enumeration.
template <class E>
constexpr std::string_view enum_name(E value) {
    return is_declared(value) ? EnumNames<E>::names[std::size_t(value)] : std::string_view{};
}

// The value whose declared name is exactly `text`, or none.
template <class E>
constexpr std::optional<E> enum_parse(std::string_view text) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        if (EnumNames<E>::names[i] == text) return E(i);
    return std::nullopt;
}
