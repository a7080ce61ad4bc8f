// RGBA pictures in memory: the canvas every painter draws on, before it is written as PNG.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Color rgb(uint32_t hex, uint8_t alpha = 255) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), alpha};
}

Color mix(Color a, Color b, float t); // straight blend, alpha included
Color shade(Color c, float factor);   // scales r, g, b; keeps alpha

struct Image {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int w, int h, Color fill = {});
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Color at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    void set(int x, int y, Color c);   // ignores points outside
    void blend(int x, int y, Color c); // source-over, ignores points outside
    void fill_rect(int x, int y, int w, int h, Color c);
};

Image scaled_up(const Image& art, int factor);               // nearest neighbour
Image scaled_to_fit(const Image& art, int max_w, int max_h); // nearest neighbour, up or down
void blit(Image& dst, const Image& src, int x, int y);       // source-over
