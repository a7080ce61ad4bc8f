#include "moment_painter.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "palette.h"
#include "shapes.h"
#include "sprite_shading.h"

namespace {

enum Part : uint8_t { none, green, white, glass, screen, part_count };

constexpr std::array<Tones, part_count> kTones = {{
    {},
    {rgb(0x1f7a2c), rgb(0x3cbf4a), rgb(0x8cf08a)},
    {rgb(0xb0b4bc), rgb(0xeef0f4), rgb(0xffffff)},
    {rgb(0x202020), rgb(0x303030), rgb(0x404040)},
    {rgb(0x1e2a3a), rgb(0x2c4058), rgb(0x46688c)},
}};

auto paint(PartGrid& g, Part p) {
    return [&g, p](int x, int y) { g.set(x, y, p); };
}

// A burst of light: eight rays of warm yellow round a bright heart, the way the art shows a shine
// (a see-through yellow over the night sky would read as grey).
Image glow() {
    Image img(32, 32);
    constexpr float tau = 6.2831853f;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = x + 0.5f - 16, dy = y + 0.5f - 16;
            const float r = std::hypot(dx, dy) / 16;
            if (r >= 1) continue;
            const float a = std::atan2(dy, dx) / tau * 8;  // eight rays round
            const float across = std::abs(a - std::round(a));  // 0 on a ray's middle, 0.5 between rays
            if (r < 0.34f) {
                img.set(x, y, rgb(0xfffbe0, 235));
            } else if (across < 0.2f * (1.2f - r)) {
                img.set(x, y, r < 0.65f ? rgb(0xffe27a, 220) : rgb(0xffc93c, 170));
            }
        }
    return img;
}

// A four-pointed star: a bright cross with a white heart.
Image sparkle() {
    Image img(8, 8);
    for (int i = 0; i < 8; ++i) {
        Color c = (i == 3 || i == 4) ? rgb(0xffffff) : rgb(0xffe27a);
        img.set(i, 3, c);
        img.set(i, 4, c);
        img.set(3, i, c);
        img.set(4, i, c);
    }
    for (auto [x, y] : {std::pair{2, 2}, {5, 2}, {2, 5}, {5, 5}}) img.set(x, y, rgb(0xffe27a, 160));
    return img;
}

Image check() {
    PartGrid g(16, 16);
    Extent e{16, 16};
    shapes::stroke({3, 8.5f}, {6.5f, 12}, 3.2f, 3.2f, e, paint(g, green));
    shapes::stroke({6.5f, 12}, {13, 4}, 3.2f, 3.2f, e, paint(g, green));
    return shade_outlined(g, kTones, kOutline);
}

// The phone tilted by `turn` radians, with the lines of its motion on the side it swings from.
Image phone(float turn) {
    PartGrid g(24, 24);
    Extent e{24, 24};
    const Point centre{12 + turn * 5, 12};
    shapes::polygon(shapes::tilted_box(centre, 5, 10.5f, turn), e, paint(g, glass));
    shapes::polygon(shapes::tilted_box({centre.x, centre.y - 0.5f}, 3.5f, 7.8f, turn), e, paint(g, screen));
    if (turn != 0) {
        float side = turn > 0 ? -1.0f : 1.0f;  // behind the swing
        for (float reach : {7.5f, 10.0f})
            shapes::curve({12 + side * reach, 5}, {12 + side * (reach + 2), 12}, {12 + side * reach, 19}, 1.4f, 1.4f, e,
                          paint(g, white));
    }
    return shade_outlined(g, kTones, kOutline);
}

}  // namespace

std::vector<EffectPicture> paint_moments() {
    std::vector<EffectPicture> out;
    out.push_back({"fx/glow", glow(), 8});
    out.push_back({"fx/sparkle", sparkle(), 8});
    out.push_back({"ui/check", check(), 8});
    // Left, upright, right, upright: one shake back and forth.
    const std::array<float, 4> turns{-0.35f, 0, 0.35f, 0};
    for (std::size_t n = 0; n < turns.size(); ++n)
        out.push_back({"ui/hint_phone_" + std::to_string(n + 1), phone(turns[n]), 8});
    return out;
}
