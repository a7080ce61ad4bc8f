// Turns a grid of part ids into a shaded sprite. Painters first decide what each pixel is made of,
// then one of these looks gives it light and an outline.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "image.h"
#include "palette.h"

struct PartGrid {
    int w, h;
    std::vector<uint8_t> ids; // 0 is empty

    PartGrid(int width, int height) : w(width), h(height), ids(size_t(width) * height, 0) {}
    uint8_t at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : ids[size_t(y) * w + x]; }
    void set(int x, int y, uint8_t id) {
        if (x >= 0 && y >= 0 && x < w && y < h) ids[size_t(y) * w + x] = id;
    }
};

// Light from the top left, shade at the bottom right, a dark outline around the whole sprite.
Image shade_outlined(const PartGrid& grid, std::span<const Tones> tones, Color outline);
// No outline: each part edged below and right in its own darkest tone, highlights dithered along its
// upper edge.
Image shade_edged(const PartGrid& grid, std::span<const Tones> tones);
