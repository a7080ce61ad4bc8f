#include "effect_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "block_painter.h"
#include "catalogue.h"
#include "rng.h"

namespace {

constexpr int kArt = 16;

// White over the whole face with a softer rim: tinted and faded by the game, it lights the block up.
Image flash() {
    Image img(kArt, kArt, rgb(0xffffff));
    for (int i = 0; i < kArt; ++i) {
        img.set(i, 0, rgb(0xffffff, 150));
        img.set(i, kArt - 1, rgb(0xffffff, 150));
        img.set(0, i, rgb(0xffffff, 150));
        img.set(kArt - 1, i, rgb(0xffffff, 150));
    }
    return img;
}

// A small cloud of smoke, lighter at its heart, in the blocky style of the art.
Image puff() {
    Image img(8, 8);
    const char* rows[] = {"..aaaa..", ".abbbba.", "abbccbba", "abccccba",
                          "abccccba", "abbccbba", ".abbbba.", "..aaaa.."};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            char c = rows[y][x];
            if (c == 'a') img.set(x, y, rgb(0x9a9a9a));
            if (c == 'b') img.set(x, y, rgb(0xcfcfcf));
            if (c == 'c') img.set(x, y, rgb(0xf4f4f4));
        }
    return img;
}

// A jagged chip of the block: a 5 x 5 piece of its art from a spot of its own, a corner or two
// knocked off, with a dark edge below and right so it reads against the block it flew from.
Image bit(const Image& block, std::string_view name, int n) {
    Rng rng(std::string("fx/bit_") + std::string(name) + std::to_string(n));
    constexpr int kBit = 5;
    int ox = rng.below(kArt - kBit), oy = rng.below(kArt - kBit);
    Image img(kBit + 1, kBit + 1);
    for (int y = 0; y < kBit; ++y)
        for (int x = 0; x < kBit; ++x) {
            bool corner = (x == 0 || x == kBit - 1) && (y == 0 || y == kBit - 1);
            if (corner && rng.below(3) != 0) continue;
            Color c = block.at(ox + x, oy + y);
            c.a = 255;
            img.set(x, y, c);
        }
    for (int y = kBit; y >= 0; --y)
        for (int x = kBit; x >= 0; --x)
            if (img.at(x, y).a == 0 && ((x > 0 && img.at(x - 1, y).a == 255) || (y > 0 && img.at(x, y - 1).a == 255)))
                img.set(x, y, shade(block.at(ox + std::min(x, kBit - 1), oy + std::min(y, kBit - 1)), 0.45f));
    return img;
}

} // namespace

// An evening sky over a grassy hill line, the ground dark below it: deep enough that white text
// and the bright block stand out against it, in the same 16-pixel blocks as the rest of the art.
// The layout's own part of the backdrop, 90 x 160; the picture goes on past it on every side, so a
// screen taller or wider than the layout sees the same sky and ground in its bars.
Image paint_backdrop() {
    constexpr int kW = 90, kH = 160, kGround = 118;
    constexpr int kSide = 2 * kW, kAbove = kH / 4, kBelow = kH / 4;  // past the layout's part
    Image img(kW + 2 * kSide, kAbove + kH + kBelow);
    auto put = [&](int x, int y, Color c) { img.set(x + kSide, y + kAbove, c); };
    // The sky in bands, as a pixel-art sky is shaded, darkest at the top and darker still above.
    const Color bands[] = {rgb(0x141c33), rgb(0x18213c), rgb(0x1c2745), rgb(0x212e4f), rgb(0x273659), rgb(0x2e3f63)};
    for (int y = -kAbove; y < kGround; ++y) {
        Color band = y < -kAbove / 2 ? rgb(0x10172b) : bands[std::clamp(y * 6 / kGround, 0, 5)];
        for (int x = -kSide; x < kW + kSide; ++x)
            put(x, y, band);
    }
    Rng rng("scenery/backdrop");
    for (int i = 0; i < 40; ++i) { // stars, some brighter than others
        int x = rng.below(kW), y = rng.below(kGround - 40);
        put(x, y, rng.below(4) == 0 ? rgb(0xc8d2f0) : rgb(0x5a6890));
    }
    // Far hills: blocky steps against the sky, three pixels a step.
    std::vector<int> hills(size_t(kW + 2 * kSide + 3), 0);
    auto hill_at = [&](int x) -> int& { return hills[size_t(x + kSide)]; };
    int height = 10;
    for (int x = 0; x < kW; x += 3) {
        height = std::clamp(height + rng.below(5) - 2, 5, 16);
        for (int dx = 0; dx < 3; ++dx)
            hill_at(x + dx) = height;
    }
    // Past the layout's part: more stars and hills from a source of their own, so its part stays as it was.
    Rng wide("scenery/backdrop_wide");
    for (int i = 0; i < 40 * 6; ++i) {
        int x = wide.below(kW + 2 * kSide) - kSide, y = wide.below(kAbove + kGround - 40) - kAbove;
        if (x < 0 || x >= kW || y < 0) put(x, y, wide.below(4) == 0 ? rgb(0xc8d2f0) : rgb(0x5a6890));
    }
    for (int side : {-1, 1}) {
        height = hill_at(side < 0 ? 0 : kW - 1);
        for (int step = 0; step < kSide; step += 3) {
            height = std::clamp(height + wide.below(5) - 2, 5, 16);
            for (int dx = 0; dx < 3; ++dx)
                hill_at(side < 0 ? -1 - step - dx : kW + step + dx) = height;
        }
    }
    for (int x = -kSide; x < kW + kSide; ++x)
        for (int y = kGround - hill_at(x); y < kGround; ++y)
            put(x, y, y == kGround - hill_at(x) ? rgb(0x2a4a3a) : rgb(0x1f3a2e));
    // The ground: a grass edge, then the block's own dirt and stone, shaded down into the dark.
    const Image dirt = paint_block("grass_dirt"), stone = paint_block("stone_cobblestone");
    for (int y = kGround; y < kH + kBelow; ++y)
        for (int x = -kSide; x < kW + kSide; ++x) {
            int row = y - kGround;
            const Image& art = row < 16 ? dirt : stone;
            float depth = std::max(0.12f, 0.55f - 0.3f * float(row) / float(kH - kGround));
            put(x, y, shade(art.at(((x + 5) % kArt + kArt) % kArt, row % kArt), depth));
        }
    return img;
}

std::vector<EffectPicture> paint_effects() {
    std::vector<EffectPicture> out;
    out.push_back({"fx/flash", flash(), 8});
    out.push_back({"fx/puff", puff(), 8});
    for (auto name : kBlockNames) {
        const Image block = paint_block(name);
        for (int n = 0; n < kBitsPerBlock; ++n)
            out.push_back({"fx/bit_" + std::string(name) + "_" + std::to_string(n), bit(block, name, n), 8});
    }
    out.push_back({"scenery/backdrop", paint_backdrop(), 1});  // drawn with nearest sampling: a small texture draws fastest
    return out;
}
