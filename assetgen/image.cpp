/*
 * Clipped drawing, colour blending and nearest-neighbour resizing on Image pixels. Shapes and
 * copies go through set, which overwrites, or blend, which composites; both drop points outside,
 * so fill_rect and blit may hang over an edge. The two scalers fill a fresh image directly, as
 * their loops stay within its bounds.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

static uint8_t lerp_byte(uint8_t a, uint8_t b, float t) {
    return uint8_t(std::lround(a + (b - a) * std::clamp(t, 0.0f, 1.0f)));
}

Color mix(Color a, Color b, float t) {
    return {lerp_byte(a.r, b.r, t), lerp_byte(a.g, b.g, t), lerp_byte(a.b, b.b, t), lerp_byte(a.a, b.a, t)};
}

Color shade(Color c, float factor) {
    // Clamped before narrowing, so brightening saturates instead of wrapping: 200 at factor 1.5
    // gives 300, stored as 255.
    auto s = [factor](uint8_t v) { return uint8_t(std::clamp(std::lround(v * factor), 0L, 255L)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

Image::Image(int w, int h, Color fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}

void Image::set(int x, int y, Color c) {
    if (contains(x, y)) pixels[size_t(y) * width + x] = c;
}

void Image::blend(int x, int y, Color c) {
    if (!contains(x, y) || c.a == 0) return;
    Color& d = pixels[size_t(y) * width + x];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    float sa = c.a / 255.0f, da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    // Channels are not premultiplied, so each is weighted by its alpha and divided by the
    // resulting one: red 200 at alpha 51 over opaque 100 gives 200 * 0.2 + 100 * 0.8 = 120.
    auto ch = [&](uint8_t s, uint8_t dd) { return uint8_t(std::lround((s * sa + dd * da * (1 - sa)) / oa)); };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), uint8_t(std::lround(oa * 255))};
}

void Image::fill_rect(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, c);
}

Image scaled_up(const Image& art, int factor) {
    Image out(art.width * factor, art.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[size_t(y) * out.width + x] = art.at(x / factor, y / factor);
    return out;
}

Image scaled_to_fit(const Image& art, int max_w, int max_h) {
    float k = std::min(float(max_w) / art.width, float(max_h) / art.height);
    // Very thin art keeps at least one pixel: 64 x 2 into 16 x 16 has k = 0.25 and a height of
    // 0.5, raised to 1.
    int w = std::max(1, int(art.width * k)), h = std::max(1, int(art.height * k));
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.pixels[size_t(y) * w + x] = art.at(x * art.width / w, y * art.height / h);
    return out;
}

void blit(Image& dst, const Image& src, int x, int y) {
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i)
            dst.blend(x + i, y + j, src.at(i, j));
}
