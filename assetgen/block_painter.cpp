/*
 * Turns a block name into a small square picture. The name selects a table row holding a surface
 * and its tones, and the surface decides which paint function fills the image. The paint functions
 * share no state: each gets a new image, the row and a random generator seeded from the block's
 * name. Several work in layers, so later strokes cover earlier ones and their order matters. The
 * generator is one running stream, so adding, dropping or moving a draw also changes what is drawn
 * after it in that block.
 */
#include "block_painter.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "noise.h"
#include "palette.h"
#include "rng.h"
#include "shapes.h"

namespace {

// Blocks may share a surface and differ only in tones and random stream, as the ores do. A new
// value needs rows in the table and a case in paint_block.
enum class Surface {
    ore_stone,
    cobble,
    ice,
    obsidian,
    log,
    birch_log,
    clay,
    grass,
    gravel,
    sand,
    snow,
    tilled,
    burning
};

// `accent` is the ore, the bark or the grass, depending on the surface.
struct BlockLook {
    std::string_view name;
    Surface surface;
    Tones body;
    // Empty braces in the table stand for tones that the surface's painter doesn't read. A painter
    // that starts reading another tone needs it filled in for every row with its surface.
    Tones accent;
};

constexpr Tones kStone = {rgb(0x5e5e5e), rgb(0x7d7d7d), rgb(0x999999)};

// Rows are searched from the top and the first matching name wins, so names must be unique. A name
// also seeds the random stream, so renaming a block changes its art.
constexpr BlockLook kLooks[] = {
    {"stone_cobblestone", Surface::cobble, {rgb(0x4a4a4a), rgb(0x787878), rgb(0x9c9c9c)}, {}},
    {"stone_coal", Surface::ore_stone, kStone, {rgb(0x111111), rgb(0x262626), rgb(0x474747)}},
    {"stone_diamond", Surface::ore_stone, kStone, {rgb(0x168c86), rgb(0x4fe3da), rgb(0xc4fffa)}},
    {"stone_emereald", Surface::ore_stone, kStone, {rgb(0x077a30), rgb(0x18d860), rgb(0x9dffc0)}},
    {"stone_gold", Surface::ore_stone, kStone, {rgb(0xb07a0c), rgb(0xf9e041), rgb(0xfffbc4)}},
    {"stone_ice", Surface::ice, {rgb(0x6f9fe6), rgb(0x9cc2fa), rgb(0xe4f1ff)}, {}},
    {"stone_iron", Surface::ore_stone, kStone, {rgb(0x8a6248), rgb(0xd4a788), rgb(0xf3dccb)}},
    {"stone_lapis", Surface::ore_stone, kStone, {rgb(0x0f2b74), rgb(0x1f52c4), rgb(0x6b95ee)}},
    {"stone_obsidian",
     Surface::obsidian,
     {rgb(0x0e0a16), rgb(0x1b1428), rgb(0x3c2b5e)},
     {rgb(0x6c4fa6), {}, {}}},
    {"stone_redstone", Surface::ore_stone, kStone, {rgb(0x8a0000), rgb(0xf01414), rgb(0xff8a8a)}},
    {"wood_acacia",
     Surface::log,
     {rgb(0x944d2a), rgb(0xb9643a), rgb(0xd07d4e)},
     {rgb(0x433c35), rgb(0x676057), {}}},
    {"wood_britch",
     Surface::birch_log,
     {rgb(0xb39c62), rgb(0xd3bd82), rgb(0xe6d39e)},
     {rgb(0x2b2b27), rgb(0xeae8de), {}}},
    {"wood_dark_oak",
     Surface::log,
     {rgb(0x32200e), rgb(0x4a2f17), rgb(0x5e3d1f)},
     {rgb(0x1f150a), rgb(0x3a2915), {}}},
    {"wood_jungle",
     Surface::log,
     {rgb(0x93634a), rgb(0xb5845f), rgb(0xcb9e78)},
     {rgb(0x3c3412), rgb(0x5b4d1e), {}}},
    {"wood_oak",
     Surface::log,
     {rgb(0x957541), rgb(0xb8935c), rgb(0xcfae77)},
     {rgb(0x47351e), rgb(0x6b5231), {}}},
    {"wood_spruce",
     Surface::log,
     {rgb(0x573f22), rgb(0x765631), rgb(0x8d6a40)},
     {rgb(0x24180b), rgb(0x3b2712), {}}},
    {"grass_clay", Surface::clay, {rgb(0x8c93a0), rgb(0xa1a8b5), rgb(0xb8bfcb)}, {}},
    {"grass_dirt",
     Surface::grass,
     {rgb(0x5e4230), rgb(0x86603f), rgb(0xa27c58)},
     {rgb(0x3f7526), rgb(0x5ca637), rgb(0x7fc552)}},
    {"grass_gravel",
     Surface::gravel,
     {rgb(0x4c4846), rgb(0x827c79), rgb(0xaba5a1)},
     {rgb(0x6d6461), rgb(0x958a7e), {}}},
    {"grass_sand", Surface::sand, {rgb(0xc4b47d), rgb(0xdbcd98), rgb(0xeae0b8)}, {}},
    {"grass_snow", Surface::snow, {rgb(0xd3e0ec), rgb(0xeef4f9), rgb(0xffffff)}, {}},
    {"hoe_grass",
     Surface::tilled,
     {rgb(0x3b2616), rgb(0x5a3b23), rgb(0x7b5435)},
     {rgb(0x3f7526), rgb(0x5ca637), {}}},
    {"flintsteel", Surface::burning, {rgb(0x241a17), rgb(0x3b2b26), rgb(0x574039)}, {rgb(0xc2410c), {}, {}}},
};

// Picks dark, base or light from a noise value in [-1, 1].
Color tone(const Tones& t, float v, float cut = 0.25f) {
    // A larger cut leaves more of the base tone. With 0.25, a value of 0.3 gives light and -0.3
    // dark, while exactly 0.25 is still base.
    return v < -cut ? t.dark : v > cut ? t.light : t.base;
}

float noise_at(int x, int y, float freq, float seed) {
    // The factor stretches the noise so that more pixels pass the cuts: a cut of 0.3 is reached at
    // a raw value of about 0.19. A higher freq makes smaller patches.
    return fractal(x * freq, y * freq, seed, 3) * 1.6f;
}

void paint_ore_stone(Image& img, const BlockLook& look, Rng& rng) {
    // A random seed for the noise, so blocks that share this painter get different patches.
    float seed = rng.uniform(0, 50);
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x)
            img.set(x, y, tone(look.body, noise_at(x, y, 0.3f, seed), 0.3f));
    // Ore sits in a few clumps of 3 to 5 pixels, each with a lit and a shaded pixel, like a crystal.
    const int offsets[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {2, 1}, {1, 2}};
    // Base positions, each moved by 0 or 1 pixel both ways. Even then a clump of five stays
    // between 1 and 14, clear of the image's edge.
    const int clumps[][2] = {{3, 3}, {10, 2}, {6, 8}, {12, 10}, {2, 12}};
    for (auto& c : clumps) {
        int cx = c[0] + rng.below(2), cy = c[1] + rng.below(2);
        int n = 3 + rng.below(3);
        for (int i = 0; i < n; ++i)
            img.set(cx + offsets[i][0], cy + offsets[i][1], look.accent.base);
        // The lit and shaded pixels replace base ones, so they come after the loop. As n is at
        // least 3, the last offset is never the first, and the two can't fall on the same pixel.
        img.set(cx, cy, look.accent.light);
        img.set(cx + offsets[n - 1][0], cy + offsets[n - 1][1], look.accent.dark);
    }
}

// Rounded stones set in dark mortar: nearest of a few wrapped seed points decides the stone.
void paint_cobble(Image& img, const BlockLook& look, Rng& rng) {
    Point seeds[9];
    // One seed per cell of a 3 x 3 grid, shifted by 1 to 4 pixels. The columns lie at 1 to 4, 6.3
    // to 9.3 and 11.6 to 14.6, so no two seeds come close enough to merge.
    for (int i = 0; i < 9; ++i)
        seeds[i] = {(i % 3) * 5.3f + rng.uniform(1, 4), (i / 3) * 5.3f + rng.uniform(1, 4)};
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x) {
            float best = 1e9f, second = 1e9f;
            int owner = 0;
            // Each seed is also tried one tile away in every direction, so a stone cut off at one
            // edge goes on at the opposite one and the faces join without a seam.
            for (int i = 0; i < 9; ++i)
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        float d =
                            std::hypot(x + 0.5f - seeds[i].x - ox * 16, y + 0.5f - seeds[i].y - oy * 16);
                        // The old best has to move to second before it is overwritten.
                        if (d < best)
                            second = best, best = d, owner = i;
                        else if (d < second)
                            second = d;
                    }
            // A pixel about equally far from two seeds lies on their border. Between two seeds the
            // difference grows by 2 for each pixel away from the middle, so 1.1 gives a joint
            // about one pixel wide.
            bool mortar = second - best < 1.1f;
            float lit = (seeds[owner].y - y) + (seeds[owner].x - x); // lit from the top left
            img.set(x, y, mortar ? look.body.dark : lit > 1.5f ? look.body.light : look.body.base);
        }
}

// Glassy blue with bright diagonal streaks.
void paint_ice(Image& img, const BlockLook& look, Rng& rng) {
    float seed = rng.uniform(0, 50);
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x) {
            // Pixels with equal x + y share a phase, which makes the streaks diagonal, about 7
            // pixels apart (2 pi / 0.9). The noise term bends them, and the 0.85 limit keeps them
            // roughly one pixel wide.
            float streak = std::sin((x + y) * 0.9f + perlin(x * 0.2f, y * 0.2f, seed) * 2);
            img.set(x, y,
                    streak > 0.85f ? look.body.light : tone(look.body, noise_at(x, y, 0.2f, seed), 0.45f));
        }
    const int glints[][2] = {{3, 2}, {4, 3}, {11, 9}, {12, 10}};
    for (auto& g : glints)
        img.set(g[0], g[1], rgb(0xffffff));
}

// Nearly black with purple veins that catch the light.
void paint_obsidian(Image& img, const BlockLook& look, Rng& rng) {
    float seed = rng.uniform(0, 50);
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x) {
            // The limits are uneven, unlike those of tone(): light needs more than 0.55 but dark
            // only less than -0.2, so veins stay rarer than dark patches.
            float v = noise_at(x, y, 0.25f, seed);
            img.set(x, y, v > 0.55f ? look.body.light : v < -0.2f ? look.body.dark : look.body.base);
        }
    for (int i = 0; i < 4; ++i)
        img.set(rng.below(16), rng.below(16), look.accent.dark);
}

// A cut log seen end-on: bark around the rim, growth rings of the plank colour inside. Birch bark is
// pale with scattered dark dashes; other bark is streaked.
void paint_log(Image& img, const BlockLook& look, Rng& rng, bool dashed_bark) {
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x) {
            // Distance to the nearest edge: 0 on the outermost pixels, 7 in the middle. Bark is
            // two pixels wide.
            int rim = std::min(std::min(x, y), std::min(15 - x, 15 - y));
            if (rim < 2) {
                // The formula is zero where x - y is a multiple of 5, giving slanted streaks on a
                // fifth of the bark. The random draw, made only for the other pixels, adds more,
                // for about 36% dark against 22% on birch.
                bool mark =
                    dashed_bark ? rng.uniform() < 0.22f : ((x * 7 + y * 3) % 5 == 0) || rng.uniform() < 0.2f;
                img.set(x, y, mark ? look.accent.dark : look.accent.base);
                continue;
            }
            // Mixes round and square distance, so the rings are circles pulled towards the block's
            // outline. The four centre pixels get about 0.7, hence ring 0 and the light tone;
            // pixel (2, 7) gets about 6.07, hence ring 6 and base.
            float r = std::hypot(x - 7.5f, y - 7.5f) * 0.75f +
                      std::max(std::abs(x - 7.5f), std::abs(y - 7.5f)) * 0.35f;
            int ring = int(r);
            img.set(x, y, ring % 2 ? look.body.dark : ring == 0 ? look.body.light : look.body.base);
        }
}

// Smooth, with faint lighter flecks.
void paint_clay(Image& img, const BlockLook& look, Rng& rng) {
    float seed = rng.uniform(0, 50);
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x)
            img.set(x, y, tone(look.body, noise_at(x, y, 0.15f, seed), 0.5f));
    // Positions may repeat, so six is the upper limit of added flecks.
    for (int i = 0; i < 6; ++i)
        img.set(rng.below(16), rng.below(16), look.body.light);
}

// Speckled soil under a ragged fringe of grass.
void paint_grass(Image& img, const BlockLook& look, Rng& rng) {
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x) {
            float r = rng.uniform();
            img.set(x, y, r < 0.2f ? look.body.dark : r > 0.85f ? look.body.light : look.body.base);
        }
    for (int x = 0; x < kBlockArt; ++x) {
        // Each column draws its own depth of 3 to 5 pixels, which makes the lower edge ragged. The
        // grass covers soil already painted there.
        int depth = 3 + rng.below(3);
        for (int y = 0; y < depth; ++y) {
            float r = rng.uniform();
            img.set(x, y, r < 0.2f ? look.accent.dark : r > 0.8f ? look.accent.light : look.accent.base);
        }
    }
}

// Loose pebbles of different greys with dark gaps between them.
void paint_gravel(Image& img, const BlockLook& look, Rng& rng) {
    img.fill_rect(0, 0, kBlockArt, kBlockArt, look.body.dark);
    const Color stones[] = {look.body.base, look.body.light, look.accent.dark, look.accent.base};
    // Later pebbles cover earlier ones. Even 26 of the largest, 3 x 3, would cover 234 of the 256
    // pixels, so some dark gap is always left.
    for (int i = 0; i < 26; ++i) {
        int x = rng.below(16), y = rng.below(16), w = 2 + rng.below(2), h = 2 + rng.below(2);
        Color c = stones[rng.below(4)];
        // The modulo carries a pebble over the edge to the other side, so the face tiles; its
        // first pixel is shaded differently from the rest.
        for (int j = 0; j < h; ++j)
            for (int k = 0; k < w; ++k)
                img.set((x + k) % 16, (y + j) % 16, j == 0 && k == 0 ? shade(c, 1.15f) : c);
    }
}

// Fine grains: every pixel its own tone.
void paint_fine_grains(Image& img, const BlockLook& look, Rng& rng, float dark_share, float light_share) {
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x) {
            // One draw decides the tone: with shares 0.25 and 0.2, below 0.25 is dark, above 0.8
            // is light and the remaining 55% is base. The shares should add up to at most 1, as
            // dark is tested first.
            float r = rng.uniform();
            img.set(x, y,
                    r < dark_share        ? look.body.dark
                    : r > 1 - light_share ? look.body.light
                                          : look.body.base);
        }
}

// Farmland: ridges and furrows across, a few sprouts on the ridges.
void paint_tilled(Image& img, const BlockLook& look, Rng& rng) {
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x) {
            // Four rows make one ridge and furrow: light, base, base, dark.
            int row = y % 4;
            Color c = row == 0 ? look.body.light : row == 3 ? look.body.dark : look.body.base;
            img.set(x, y, rng.uniform() < 0.12f ? look.body.dark : c);
        }
    for (int i = 0; i < 4; ++i) {
        // y is 0, 4, 8 or 12, always a ridge row, so the darker pixel below it still fits in the
        // image.
        int x = 1 + rng.below(14), y = 4 * rng.below(4);
        img.set(x, y, look.accent.base);
        img.set(x, y + 1, look.accent.dark);
    }
}

// A charred block with glowing cracks, flames licking up its face.
void paint_burning(Image& img, const BlockLook& look, Rng& rng) {
    float seed = rng.uniform(0, 50);
    for (int y = 0; y < kBlockArt; ++y)
        for (int x = 0; x < kBlockArt; ++x) {
            float v = noise_at(x, y, 0.35f, seed);
            // Values near zero form thin lines where the noise changes sign, and these become the
            // cracks.
            img.set(x, y, std::abs(v) < 0.08f ? look.accent.dark : tone(look.body, v, 0.4f));
            float height = (15 - y) / 15.0f; // 0 at the bottom
            // Heat falls with height, so flames thin out upwards: without noise it is about 0.75
            // at y = 11 and -0.2 at y = 0. The shifted seed keeps the flames from following the
            // cracks, and the lower y frequency stretches them upwards.
            float heat = 1.1f - height * 1.3f + perlin(x * 0.45f, y * 0.3f, seed + 7) * 0.55f;
            // Flames replace the charred pixel, and the bottom four rows stay free of them.
            if (y < 12 && heat > 0.3f) img.set(x, y, flame_color((heat - 0.3f) * 1.4f));
        }
}

} // namespace

Image paint_block(std::string_view block_name) {
    for (const BlockLook& look : kLooks) {
        if (look.name != block_name) continue;
        Image img(kBlockArt, kBlockArt);
        // A new generator for each call, so a block's art doesn't depend on which blocks were
        // painted before.
        Rng rng(look.name);
        // There is no default case: a surface without its own case would return the image
        // unpainted.
        switch (look.surface) {
        case Surface::ore_stone:
            paint_ore_stone(img, look, rng);
            break;
        case Surface::cobble:
            paint_cobble(img, look, rng);
            break;
        case Surface::ice:
            paint_ice(img, look, rng);
            break;
        case Surface::obsidian:
            paint_obsidian(img, look, rng);
            break;
        case Surface::log:
            paint_log(img, look, rng, false);
            break;
        case Surface::birch_log:
            paint_log(img, look, rng, true);
            break;
        case Surface::clay:
            paint_clay(img, look, rng);
            break;
        case Surface::grass:
            paint_grass(img, look, rng);
            break;
        case Surface::gravel:
            paint_gravel(img, look, rng);
            break;
        case Surface::sand:
            paint_fine_grains(img, look, rng, 0.25f, 0.2f);
            break;
        case Surface::snow:
            paint_fine_grains(img, look, rng, 0.1f, 0.35f);
            break;
        case Surface::tilled:
            paint_tilled(img, look, rng);
            break;
        case Surface::burning:
            paint_burning(img, look, rng);
            break;
        }
        return img;
    }
    // Reached only when no row matches, which includes an empty name.
    throw std::invalid_argument("no look for block " + std::string(block_name));
}
