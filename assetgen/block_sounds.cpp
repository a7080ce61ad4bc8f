#include "block_sounds.h"

#include <array>
#include <string>

#include "catalogue.h"
#include "effect_sounds.h"

namespace {

// How a material answers a blow: a knock of resonant modes, a bright click at the contact, and a
// crumble of noise grains. Soft materials have little knock and many muffled grains.
struct MaterialSound {
    Material material;
    float dig_seconds, pop_seconds;
    std::array<Mode, 4> modes;
    float knock;           // gain of the modes
    float click, click_hz; // contact transient
    float grain_rate, grain_hz, grain_q, grain_decay, grain_gain;
    float lowpass_hz; // overall brightness
};

constexpr MaterialSound kMaterials[] = {
    // Stone: sharp and clicky, high short modes, chips flying.
    {Material::stone,
     0.26f,
     0.55f,
     {{{1750, 0.025f, 1}, {2650, 0.018f, 0.8f}, {3900, 0.012f, 0.6f}, {5300, 0.008f, 0.4f}}},
     0.8f,
     1.0f,
     4200,
     70,
     3200,
     1.8f,
     0.003f,
     0.35f,
     12000},
    // Wood: hollow knock, low inharmonic modes that ring a little.
    {Material::wood,
     0.3f,
     0.6f,
     {{{240, 0.07f, 0.8f}, {430, 0.06f, 1}, {960, 0.035f, 0.5f}, {1650, 0.02f, 0.3f}}},
     1.0f,
     0.25f,
     2200,
     18,
     1400,
     1.5f,
     0.006f,
     0.18f,
     6000},
    // Clay: a damp, dull thud.
    {Material::clay,
     0.28f,
     0.5f,
     {{{150, 0.05f, 1}, {340, 0.03f, 0.5f}, {700, 0.015f, 0.2f}, {}}},
     0.5f,
     0.08f,
     1500,
     60,
     700,
     1.0f,
     0.01f,
     0.5f,
     2500},
    // Dirt and grass: soft crunch.
    {Material::dirt,
     0.3f,
     0.55f,
     {{{110, 0.04f, 1}, {240, 0.025f, 0.5f}, {}, {}}},
     0.25f,
     0.12f,
     1500,
     170,
     950,
     0.8f,
     0.007f,
     0.9f,
     3800},
    // Gravel: granular rattle of small stones.
    {Material::gravel,
     0.34f,
     0.65f,
     {{{300, 0.025f, 1}, {820, 0.015f, 0.5f}, {}, {}}},
     0.35f,
     0.3f,
     3000,
     280,
     2500,
     1.2f,
     0.004f,
     0.6f,
     9000},
    // Sand: fine hiss of grains.
    {Material::sand,
     0.34f,
     0.6f,
     {{{150, 0.03f, 1}, {}, {}, {}}},
     0.25f,
     0.05f,
     2000,
     520,
     4200,
     0.7f,
     0.0025f,
     0.45f,
     8000},
    // Snow: soft, muffled squeak.
    {Material::snow, 0.36f, 0.55f, {{{}, {}, {}, {}}}, 0.0f, 0.0f, 1000, 190, 1250, 0.6f, 0.012f, 0.5f, 2200},
    // Ice: glassy, long high modes and a shatter of shards.
    {Material::ice,
     0.32f,
     0.75f,
     {{{2350, 0.12f, 1}, {3420, 0.09f, 0.8f}, {4730, 0.07f, 0.6f}, {6150, 0.05f, 0.4f}}},
     0.9f,
     0.6f,
     6000,
     45,
     5200,
     4.0f,
     0.006f,
     0.35f,
     14000},
    // Obsidian: deep and heavy, a low body that booms.
    {Material::obsidian,
     0.4f,
     0.8f,
     {{{85, 0.14f, 1}, {205, 0.1f, 0.8f}, {470, 0.06f, 0.5f}, {1080, 0.03f, 0.3f}}},
     1.0f,
     0.3f,
     2600,
     30,
     700,
     1.5f,
     0.008f,
     0.2f,
     4500},
};

const MaterialSound& sound_of(Material m) {
    for (const MaterialSound& s : kMaterials)
        if (s.material == m) return s;
    return kMaterials[0];
}

// The kinds of blow. A pop is the block breaking: lower, longer, a second crack, a thump and rubble.
struct Blow {
    float length_scale, pitch_scale, knock_scale;
    float second_crack_at; // seconds, 0 for none
    float thump;           // gain of the low thump
    float grain_scale, grain_end_density, grain_span;
};

constexpr Blow kDig = {1.0f, 1.0f, 1.0f, 0.0f, 0.15f, 1.0f, 0.15f, 0.7f};
constexpr Blow kPop = {1.0f, 0.8f, 1.3f, 0.06f, 0.6f, 1.6f, 0.08f, 0.9f};
constexpr Blow kPlace = {0.85f, 0.9f, 0.8f, 0.0f, 0.2f, 1.0f, 0.05f, 0.5f};

Clip strike(const MaterialSound& m, const Blow& blow, float seconds, float pitch, Rng& rng) {
    const float length = seconds * blow.length_scale * rng.uniform(0.92f, 1.08f);
    pitch *= blow.pitch_scale * rng.uniform(0.95f, 1.05f);
    Clip clip = silence(length);
    add_modes(clip, 0, m.modes, pitch, m.knock * blow.knock_scale, rng);
    if (blow.second_crack_at > 0)
        add_modes(clip, blow.second_crack_at, m.modes, pitch * 0.9f, m.knock * 0.7f, rng);
    add_sweep(clip, 0, 0.18f, 120 * pitch, 45, 0.05f, blow.thump);

    Clip click = silence(length);
    add_noise_burst(click, 0, 0.004f, m.click, rng);
    Biquad::bandpass(m.click_hz * pitch, 1.2f).run(click);
    mix_into(clip, click, 1.0f);

    Clip grains = silence(length);
    add_grains(grains, 0.004f, length * blow.grain_span, m.grain_rate * blow.grain_scale,
               blow.grain_end_density, m.grain_decay, m.grain_gain, rng);
    Biquad::bandpass(m.grain_hz * pitch, m.grain_q).run(grains);
    mix_into(clip, grains, 1.0f);

    Biquad::lowpass(m.lowpass_hz).run(clip);
    finish(clip);
    return clip;
}

struct BlockSound {
    std::string_view name;
    Material material;
    float pitch; // tells the ores and the woods apart within a material
    int digs, pops;
};

constexpr BlockSound kBlocks[] = {
    {"stone_cobblestone", Material::stone, 0.9f, 4, 3}, {"stone_coal", Material::stone, 0.95f, 4, 3},
    {"stone_diamond", Material::stone, 1.12f, 4, 3},    {"stone_emereald", Material::stone, 1.08f, 4, 3},
    {"stone_gold", Material::stone, 1.04f, 4, 3},       {"stone_ice", Material::ice, 1.0f, 3, 3},
    {"stone_iron", Material::stone, 1.0f, 4, 3},        {"stone_lapis", Material::stone, 1.06f, 4, 3},
    {"stone_obsidian", Material::obsidian, 1.0f, 3, 2}, {"stone_redstone", Material::stone, 1.02f, 4, 3},
    {"wood_acacia", Material::wood, 1.05f, 4, 3},       {"wood_britch", Material::wood, 1.18f, 4, 3},
    {"wood_dark_oak", Material::wood, 0.85f, 4, 3},     {"wood_jungle", Material::wood, 1.0f, 4, 3},
    {"wood_oak", Material::wood, 0.95f, 4, 3},          {"wood_spruce", Material::wood, 0.9f, 4, 3},
    {"grass_clay", Material::clay, 1.0f, 3, 2},         {"grass_dirt", Material::dirt, 1.0f, 4, 3},
    {"grass_gravel", Material::gravel, 1.0f, 4, 3},     {"grass_sand", Material::sand, 1.0f, 4, 3},
    {"grass_snow", Material::snow, 1.0f, 4, 3},         {"hoe_grass", Material::dirt, 1.12f, 3, 2},
};

} // namespace

std::vector<NamedClip> make_block_sounds() {
    std::vector<NamedClip> out;
    for (const BlockSound& b : kBlocks) {
        const MaterialSound& m = sound_of(b.material);
        for (int n = 1; n <= b.digs; ++n) {
            std::string path = clip_path("dig", b.name, n);
            Rng rng(path);
            out.push_back({path, strike(m, kDig, m.dig_seconds, b.pitch, rng)});
        }
        for (int n = 1; n <= b.pops; ++n) {
            std::string path = clip_path("pop", b.name, n);
            Rng rng(path);
            out.push_back({path, strike(m, kPop, m.pop_seconds, b.pitch, rng)});
        }
    }
    // The burning block: digging it is striking the flint, breaking it is the flare of the fire.
    for (int n = 1; n <= 3; ++n) {
        std::string dig = clip_path("dig", "flintsteel", n), pop = clip_path("pop", "flintsteel", n);
        Rng dig_rng(dig), pop_rng(pop);
        out.push_back({dig, flint_strike(dig_rng)});
        out.push_back({pop, fire_flare(pop_rng)});
    }
    for (const PlaceEntry& p : kPlaceTable) {
        const MaterialSound& m = sound_of(p.material);
        for (int n = 1; n <= p.clips; ++n) {
            std::string path = clip_path("place", p.name, n);
            Rng rng(path);
            out.push_back({path, strike(m, kPlace, 0.3f, p.pitch, rng)});
        }
    }
    return out;
}
