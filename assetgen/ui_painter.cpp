#include "ui_painter.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "block_painter.h"
#include "head_painter.h"
#include "palette.h"
#include "shapes.h"
#include "sprite_shading.h"
#include "text_drawer.h"
#include "tool_painter.h"

namespace {

enum Part : uint8_t { none, steel, gold, white, red, skin, sleeve, screen, glass, part_count };

constexpr std::array<Tones, part_count> kTones = {{
    {},
    {rgb(0x55585e), rgb(0x8c9099), rgb(0xc8ccd4)},
    {rgb(0x9a6a0a), rgb(0xe0a91c), rgb(0xffe27a)},
    {rgb(0xb0b4bc), rgb(0xeef0f4), rgb(0xffffff)},
    {rgb(0x8a1414), rgb(0xd22b2b), rgb(0xff7070)},
    {rgb(0xc48b62), rgb(0xeeb98e), rgb(0xffd9b8)},
    {rgb(0x1d3f8a), rgb(0x2f62c8), rgb(0x5a8cf0)},
    {rgb(0x1e2a3a), rgb(0x2c4058), rgb(0x46688c)},
    {rgb(0x202020), rgb(0x303030), rgb(0x404040)},
}};

Image shaded(const PartGrid& g) {
    return shade_outlined(g, kTones, kOutline);
}

template <class Draw> Image icon(int size, Draw draw) {
    PartGrid g(size, size);
    draw(g, Extent{size, size});
    return shaded(g);
}

auto paint(PartGrid& g, Part p) {
    return [&g, p](int x, int y) { g.set(x, y, p); };
}

Image gear() {
    return icon(16, [](PartGrid& g, Extent) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                float dx = x + 0.5f - 8, dy = y + 0.5f - 8;
                float r = std::hypot(dx, dy), a = std::atan2(dy, dx);
                float outer = std::cos(a * 8) > 0.2f ? 7.0f : 5.4f; // eight teeth
                if (r <= outer && r >= 2.3f) g.set(x, y, steel);
            }
    });
}

// Points up: the settings panel slides up and down.
Image panel_arrow() {
    return icon(16, [](PartGrid& g, Extent e) {
        shapes::polygon({{8, 2}, {14.5f, 9}, {10.5f, 9}, {10.5f, 14}, {5.5f, 14}, {5.5f, 9}, {1.5f, 9}}, e,
                        paint(g, white));
    });
}

Image lock() {
    return icon(16, [](PartGrid& g, Extent e) {
        // The shackle is the top of a ring: clipping to the upper rows leaves the body to cover the rest.
        shapes::ellipse({8, 6.5f}, 4.6f, 4.6f, 0, {16, 8}, paint(g, steel), 0.58f);
        shapes::polygon({{2, 7}, {14, 7}, {14, 14.5f}, {2, 14.5f}}, e, paint(g, gold));
        shapes::polygon({{7, 9}, {9, 9}, {9, 12.5f}, {7, 12.5f}}, e, paint(g, screen));
    });
}

// The frame a requirement sprite sits in: bevelled edge, see-through dark middle.
Image slot_frame() {
    Image img(16, 16, rgb(0x000000, 90));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            int rim = std::min(std::min(x, y), std::min(15 - x, 15 - y));
            if (rim == 0)
                img.set(x, y, kOutline);
            else if (rim == 1)
                img.set(x, y, x + y < 15 ? rgb(0xd8d8d8) : rgb(0x6a6a6a));
        }
    return img;
}

Image close_button() {
    return icon(16, [](PartGrid& g, Extent e) {
        shapes::ellipse({8, 8}, 6.8f, 6.8f, 0, e, paint(g, red));
        shapes::stroke({5.2f, 5.2f}, {10.8f, 10.8f}, 2.0f, 2.0f, e, paint(g, white));
        shapes::stroke({10.8f, 5.2f}, {5.2f, 10.8f}, 2.0f, 2.0f, e, paint(g, white));
    });
}

// A small cloud drifting across the sky, twice as wide as high.
Image cloud() {
    PartGrid g(32, 16);
    Extent e{32, 16};
    for (auto [x, y, rx, ry] : {std::array<float, 4>{9, 10, 7, 4.5f}, {16, 7.5f, 7.5f, 6}, {23, 9.5f, 7, 5}})
        shapes::ellipse({x, y}, rx, ry, 0, e, paint(g, white));
    return shaded(g);
}

// A hand with the index finger up, its tip at (tip_x, tip_y) of a 32 grid.
void hand(PartGrid& g, Extent e, float tip_x, float tip_y) {
    shapes::stroke({tip_x + 2, tip_y + 17}, {tip_x + 2, tip_y + 24}, 9, 9, e, paint(g, sleeve));
    shapes::ellipse({tip_x + 2, tip_y + 12}, 5.5f, 5, 0, e, paint(g, skin));
    shapes::stroke({tip_x, tip_y + 1}, {tip_x, tip_y + 9}, 3.4f, 3.4f, e, paint(g, skin));
    shapes::stroke({tip_x - 4.5f, tip_y + 12}, {tip_x - 6, tip_y + 8.5f}, 2.8f, 2.6f, e, paint(g, skin));
}

void arrow_head(PartGrid& g, Extent e, Point tip, float dir) {
    shapes::polygon({tip, {tip.x - dir * 4, tip.y - 3.5f}, {tip.x - dir * 4, tip.y + 3.5f}}, e,
                    paint(g, gold));
}

Image hint_swipe() {
    return icon(32, [](PartGrid& g, Extent e) {
        shapes::stroke({6, 6}, {26, 6}, 2.4f, 2.4f, e, paint(g, gold));
        arrow_head(g, e, {2, 6}, -1);
        arrow_head(g, e, {30, 6}, 1);
        hand(g, e, 16, 9);
    });
}

// The phone, tilted, with motion lines either side.
Image hint_shake() {
    return icon(32, [](PartGrid& g, Extent e) {
        const float tilt = -0.25f;
        shapes::polygon(shapes::tilted_box({16, 15.5f}, 6.5f, 11.5f, tilt), e, paint(g, glass));
        shapes::polygon(shapes::tilted_box({16, 15}, 4.6f, 8.6f, tilt), e, paint(g, screen));
        for (float side : {-1.0f, 1.0f}) {
            shapes::curve({16 + side * 10, 6}, {16 + side * 14, 15}, {16 + side * 10, 24}, 1.6f, 1.6f, e,
                          paint(g, white));
            shapes::curve({16 + side * 13.5f, 9}, {16 + side * 16.5f, 15}, {16 + side * 13.5f, 21}, 1.4f,
                          1.4f, e, paint(g, white));
        }
    });
}

// A finger tapping a block from below, with the ring of the tap.
Image hint_pick() {
    Image img(32, 32);
    blit(img, paint_block("grass_dirt"), 8, 1);
    PartGrid g(32, 32);
    Extent e{32, 32};
    shapes::ellipse({16, 17.5f}, 5.5f, 2.5f, 0, e, paint(g, white), 0.6f);
    hand(g, e, 16, 16);
    blit(img, shaded(g), 0, 0);
    return img;
}

// The start-up cover, 90 x 160 pixels, shipped at that size: the game stretches it over the whole
// 1080 x 1920 layout with nearest sampling, which shows the same pixels as a copy scaled up 12 times
// and decodes in a fraction of the time (the scaled copy is 8 MB of pixels at start-up).
Image cover(const FontFile& font) {
    Image img(90, 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 90; ++x)
            img.set(x, y, mix(rgb(0x3d7fd9), rgb(0xbfe3ff), y / 110.0f));
    const char* rows[] = {"grass_dirt", "stone_cobblestone", "stone_coal", "stone_iron", "stone_diamond"};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col) {
            const char* name = row >= 2 && (col + row) % 3 ? "stone_cobblestone" : rows[row];
            blit(img, paint_block(row == 0 ? "grass_dirt" : name), col * 16 - 3, 80 + row * 16);
        }
    // The title in two big lines, with a drop shadow so it reads against the sky.
    const char* lines[] = {"QUAKE", "STONE"};
    for (int i = 0; i < 2; ++i) {
        int w = text_width(font, lines[i], 22), y = 12 + i * 20;
        draw_text(img, font, (90 - w) / 2 + 1, y + 1, lines[i], {22, rgb(0x1a1414), true});
        draw_text(img, font, (90 - w) / 2, y, lines[i], {22, rgb(0xffe27a), true});
    }
    blit(img, scaled_up(paint_tool("Initial", "pickaxe"), 2), 29, 50);
    return img;
}

// The promotion of our other app: three characters in fresh skins on a bright field.
Image promo() {
    Image img(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            img.set(x, y, mix(rgb(0x7b3fd1), rgb(0xff7ab8), (x + y) / 96.0f));
    const char* heads[] = {"steve", "zombie", "skeleton"};
    const Color shirts[] = {rgb(0x2fb3bd), rgb(0x3fa34d), rgb(0xe0a91c)};
    for (int i = 0; i < 3; ++i) {
        int x = 4 + i * 20;
        blit(img, paint_head(heads[i]), x, 3);
        img.fill_rect(x + 2, 19, 12, 10, shirts[i]);
        img.fill_rect(x + 2, 27, 12, 2, shade(shirts[i], 0.7f));
    }
    const int stars[][2] = {{2, 2}, {22, 25}, {41, 4}, {61, 28}, {61, 8}};
    for (auto& s : stars)
        img.set(s[0], s[1], rgb(0xffffff));
    return img;
}

} // namespace

Image paint_app_icon() {
    Image img = paint_block("stone_diamond");
    blit(img, paint_tool("Initial", "pickaxe"), 0, 0);
    return img;
}

std::vector<UiPicture> paint_ui(const FontFile& title_font) {
    std::vector<UiPicture> out;
    out.push_back({"gear", gear(), 8});
    out.push_back({"panel_arrow", panel_arrow(), 8});
    out.push_back({"lock", lock(), 8});
    out.push_back({"slot_frame", slot_frame(), 8});
    out.push_back({"hint_swipe", hint_swipe(), 8});
    out.push_back({"hint_shake", hint_shake(), 8});
    out.push_back({"hint_pick", hint_pick(), 8});
    out.push_back({"close", close_button(), 8});
    out.push_back({"cloud", cloud(), 8});
    out.push_back({"cover", cover(title_font), 1});
    out.push_back({"promo", promo(), 8});
    out.push_back({"icon", paint_app_icon(), 32});
    return out;
}
