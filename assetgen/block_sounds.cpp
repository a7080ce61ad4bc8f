#include "block_sounds.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "catalogue.h"
#include "effect_sounds.h"

namespace {

// How a material answers a blow: a knock of resonant modes, a bright click at the contact, and a
// crumble of noise grains. Soft materials have little knock and many muffled grains. A phone's speaker
// plays little below 300-400 Hz, so the low materials get the upper harmonics of their low modes: the
// ear hears the low pitch from them.
struct MaterialSound {
    Material material;
    float dig_seconds, pop_seconds;
    std::array<Mode, 4> modes;
    float knock;           // gain of the modes
    float harmonics;       // gain of the 2nd to 4th harmonics of the modes below 600 Hz
    float click, click_hz; // contact transient
    float grain_rate, grain_hz, grain_q, grain_decay, grain_gain;
    float lowpass_hz; // overall brightness
    float drive;      // saturation of the whole blow (see saturate)
};

// clang-format off
constexpr MaterialSound kMaterials[] = {
    // material          dig    pop    modes (Hz, decay s, gain)                                                  knock harm  click  Hz    grains/s  Hz    Q     decay    gain  lowpass drive
    // Stone: sharp and clicky, high short modes, chips flying.
    {Material::stone,    0.26f, 0.55f, {{{1750, 0.025f, 1}, {2650, 0.018f, 0.8f}, {3900, 0.012f, 0.6f}, {5300, 0.008f, 0.4f}}}, 0.8f, 0.0f, 1.0f,  4200, 70,  3200, 1.8f, 0.003f,  0.35f, 12000, 1.0f},
    // Wood: hollow knock, low inharmonic modes that ring a little.
    {Material::wood,     0.3f,  0.6f,  {{{240, 0.07f, 0.8f}, {430, 0.06f, 1}, {960, 0.035f, 0.5f}, {1650, 0.02f, 0.3f}}},   1.0f, 0.7f, 0.4f,  2400, 18,  1400, 1.5f, 0.006f,  0.25f, 7000, 2.5f},
    // Clay: a damp, dull thud.
    {Material::clay,     0.28f, 0.5f,  {{{150, 0.05f, 0.5f}, {340, 0.03f, 0.6f}, {700, 0.015f, 0.4f}, {}}},              0.45f, 1.0f, 0.25f, 2000, 120, 1300, 1.0f, 0.01f,   0.8f,  5000, 3.0f},
    // Dirt and grass: soft crunch.
    {Material::dirt,     0.3f,  0.55f, {{{110, 0.04f, 1}, {240, 0.025f, 0.5f}, {}, {}}},                                  0.25f, 0.6f, 0.12f, 1500, 170, 1100, 0.8f, 0.007f,  0.9f,  4500, 2.5f},
    // Gravel: granular rattle of small stones.
    {Material::gravel,   0.34f, 0.65f, {{{300, 0.025f, 1}, {820, 0.015f, 0.5f}, {}, {}}},                                 0.35f, 0.4f, 0.3f,  3000, 280, 2500, 1.2f, 0.004f,  0.6f,  9000, 3.0f},
    // Sand: fine hiss of grains.
    {Material::sand,     0.34f, 0.6f,  {{{150, 0.03f, 1}, {}, {}, {}}},                                                    0.25f, 0.4f, 0.05f, 2000, 520, 4200, 0.7f, 0.0025f, 0.45f, 8000, 2.0f},
    // Snow: soft, muffled squeak.
    {Material::snow,     0.36f, 0.55f, {{{}, {}, {}, {}}},                                                                 0.0f, 0.0f, 0.0f,  1000, 190, 1250, 0.6f, 0.012f,  0.5f,  2200, 2.0f},
    // Ice: glassy, long high modes and a shatter of shards.
    {Material::ice,      0.32f, 0.75f, {{{2350, 0.12f, 1}, {3420, 0.09f, 0.8f}, {4730, 0.07f, 0.6f}, {6150, 0.05f, 0.4f}}}, 0.9f, 0.0f, 0.6f,  6000, 45,  5200, 4.0f, 0.006f,  0.35f, 14000, 0.8f},
    // Obsidian: deep and heavy, a low body that booms under a hard glassy top.
    {Material::obsidian, 0.4f,  0.8f,  {{{85, 0.14f, 0.5f}, {205, 0.1f, 0.8f}, {470, 0.06f, 0.6f}, {1080, 0.03f, 0.4f}}},  1.0f, 1.0f, 0.6f,  3400, 30,  900,  1.5f, 0.008f,  0.25f, 7000, 2.5f},
};
// clang-format on

const MaterialSound& sound_of(Material m) {
    for (const MaterialSound& s : kMaterials)
        if (s.material == m) return s;
    return kMaterials[0];
}

// The modes of a knock with the upper harmonics of its low modes added, each weaker and shorter.
std::vector<Mode> with_harmonics(std::span<const Mode> modes, float harmonics) {
    std::vector<Mode> out(modes.begin(), modes.end());
    if (harmonics <= 0) return out;
    for (const Mode& m : modes)
        if (m.gain > 0 && m.hz < 600)
            for (int k = 2; k <= 4; ++k)
                out.push_back({m.hz * float(k), m.decay * std::pow(0.7f, float(k - 1)), m.gain * harmonics / float(k - 1)});
    return out;
}

// One crack of the knock within a blow: when, how much lower, how strong.
struct Crack {
    float at, pitch, gain;
};

// The kinds of blow. A pop is the block breaking: lower, longer, cracking more than once, with a thump
// and rubble that keeps falling; its weight is in its body, not in its first click.
struct Blow {
    float length_scale, pitch_scale;
    std::array<Crack, 3> cracks; // gain 0 for none
    float click_scale;
    float thump; // gain of the low thump
    float grain_scale, grain_end_density, grain_span;
    float grain_pitch; // rubble of a break is coarser than the crumbs of a dig
    float crunch;      // gain of the dense burst of grains as the block gives way; 0 for none
    float drive_scale; // a break is harsher than a knock
};

constexpr float kCrunchSeconds = 0.09f, kCrunchDensity = 6; // times the material's grain rate

constexpr Blow kDig = {1.0f, 1.0f, {{{0, 1, 1.0f}, {}, {}}}, 1.0f, 0.15f, 1.0f, 0.15f, 0.7f, 1.0f, 0, 1.0f};
constexpr Blow kPop = {1.0f, 0.8f, {{{0, 1, 1.1f}, {0.035f, 0.9f, 0.9f}, {0.075f, 0.82f, 0.7f}}}, 0.5f, 0.3f, 1.6f, 0.4f, 0.9f, 0.55f, 2.0f, 1.3f};
constexpr Blow kPlace = {0.85f, 0.9f, {{{0, 1, 0.8f}, {}, {}}}, 1.0f, 0.2f, 1.0f, 0.05f, 0.5f, 1.0f, 0, 1.0f};

// An ore's own ring over the stone's knock: a small bar of metal or crystal struck with it, its modes at
// the free bar's ratios.
struct OreRing {
    float hz, decay, gain;
};

Clip strike(const MaterialSound& m, const Blow& blow, float seconds, float pitch, const OreRing& ring, Rng& rng) {
    const float length = seconds * blow.length_scale * rng.uniform(0.92f, 1.08f);
    pitch *= blow.pitch_scale * rng.uniform(0.95f, 1.05f);
    Clip clip = silence(length);
    const std::vector<Mode> modes = with_harmonics(m.modes, m.harmonics);
    for (const Crack& c : blow.cracks)
        if (c.gain > 0) add_modes(clip, c.at, modes, pitch * c.pitch, m.knock * c.gain, rng);
    if (ring.gain > 0) {
        const Mode bar[] = {{ring.hz, ring.decay, 1}, {ring.hz * 2.76f, ring.decay * 0.6f, 0.5f},
                            {ring.hz * 5.4f, ring.decay * 0.35f, 0.25f}};
        for (const Crack& c : blow.cracks)
            if (c.gain > 0) add_modes(clip, c.at, bar, pitch * c.pitch, ring.gain * c.gain, rng);
    }
    add_thump(clip, 0, 0.18f, 120 * pitch, 45, 0.05f, blow.thump);

    Clip click = silence(length);
    add_noise_burst(click, 0, 0.004f, m.click * blow.click_scale, rng);
    Biquad::bandpass(m.click_hz * pitch, 1.2f).run(click);
    mix_into(clip, click, 1.0f);

    Clip grains = silence(length);
    add_grains(grains, 0.004f, length * blow.grain_span, m.grain_rate * blow.grain_scale,
               blow.grain_end_density, m.grain_decay, m.grain_gain, rng);
    if (blow.crunch > 0)
        add_grains(grains, 0.002f, kCrunchSeconds, m.grain_rate * kCrunchDensity, 0.3f, m.grain_decay,
                   m.grain_gain * blow.crunch, rng);
    Biquad::bandpass(m.grain_hz * pitch * blow.grain_pitch, m.grain_q).run(grains);
    mix_into(clip, grains, 1.0f);

    saturate(clip, m.drive * blow.drive_scale);
    Biquad::lowpass(m.lowpass_hz).run(clip); // also keeps the saturation's harmonics to the material's colour
    finish(clip);
    return clip;
}

struct BlockSound {
    std::string_view name;
    Material material;
    float pitch; // tells the woods apart within a material
    int digs, pops;
    OreRing ring; // the ores' own metal or crystal; none for the rest
};

// clang-format off
constexpr BlockSound kBlocks[] = {
    {"stone_cobblestone", Material::stone, 0.9f, 4, 3, {}},
    {"stone_coal", Material::stone, 0.95f, 4, 3, {640, 0.03f, 0.7f}},      // dull, sooty
    {"stone_diamond", Material::stone, 1.12f, 4, 3, {3700, 0.16f, 0.5f}},  // a crystal that sings
    {"stone_emereald", Material::stone, 1.08f, 4, 3, {2950, 0.11f, 0.5f}}, // glassy
    {"stone_gold", Material::stone, 1.04f, 4, 3, {1850, 0.13f, 0.55f}},    // a soft bell
    {"stone_ice", Material::ice, 1.0f, 3, 3, {}},
    {"stone_iron", Material::stone, 1.0f, 4, 3, {1120, 0.08f, 0.6f}},      // a clank of metal
    {"stone_lapis", Material::stone, 1.06f, 4, 3, {2380, 0.07f, 0.55f}},
    {"stone_obsidian", Material::obsidian, 1.0f, 3, 2, {}},
    {"stone_redstone", Material::stone, 1.02f, 4, 3, {1480, 0.05f, 0.6f}}, // a dry buzz of dust
    {"wood_acacia", Material::wood, 1.05f, 4, 3, {}},
    {"wood_britch", Material::wood, 1.18f, 4, 3, {}},
    {"wood_dark_oak", Material::wood, 0.85f, 4, 3, {}},
    {"wood_jungle", Material::wood, 1.0f, 4, 3, {}},
    {"wood_oak", Material::wood, 0.95f, 4, 3, {}},
    {"wood_spruce", Material::wood, 0.9f, 4, 3, {}},
    {"grass_clay", Material::clay, 1.0f, 3, 2, {}},
    {"grass_dirt", Material::dirt, 1.0f, 4, 3, {}},
    {"grass_gravel", Material::gravel, 1.0f, 4, 3, {}},
    {"grass_sand", Material::sand, 1.0f, 4, 3, {}},
    {"grass_snow", Material::snow, 1.0f, 4, 3, {}},
    {"hoe_grass", Material::dirt, 1.12f, 3, 2, {}},
};
// clang-format on

} // namespace

std::vector<NamedClip> make_block_sounds() {
    std::vector<NamedClip> out;
    for (const BlockSound& b : kBlocks) {
        const MaterialSound& m = sound_of(b.material);
        for (int n = 1; n <= b.digs; ++n) {
            std::string path = clip_path("dig", b.name, n);
            Rng rng(path);
            out.push_back({path, strike(m, kDig, m.dig_seconds, b.pitch, b.ring, rng)});
        }
        for (int n = 1; n <= b.pops; ++n) {
            std::string path = clip_path("pop", b.name, n);
            Rng rng(path);
            out.push_back({path, strike(m, kPop, m.pop_seconds, b.pitch, b.ring, rng)});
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
            out.push_back({path, strike(m, kPlace, 0.3f, p.pitch, {}, rng)});
        }
    }
    return out;
}
