/*
 * Both looks compare a pixel's part id with its neighbours' to choose a tone from `tones[id]`, so
 * `tones` must reach the highest id used; entry 0 is not read. Cells outside the grid read as
 * empty, so a part is edged at the border too.
 */
#include "sprite_shading.h"

Image shade_outlined(const PartGrid& g, std::span<const Tones> tones, Color outline) {
    Image img(g.w, g.h);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            uint8_t p = g.at(x, y);
            if (p == 0) {
                bool touches = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        touches |= g.at(x + dx, y + dy) != 0;
                if (touches) img.set(x, y, outline);
                continue;
            }
            const Tones& t = tones[p];
            bool lit = g.at(x - 1, y) != p || g.at(x, y - 1) != p;
            bool dim = g.at(x + 1, y) != p || g.at(x, y + 1) != p;
            // Dark wins over light, so a part one pixel wide is dark throughout.
            img.set(x, y, dim ? t.dark : lit ? t.light : t.base);
        }
    return img;
}

Image shade_edged(const PartGrid& g, std::span<const Tones> tones) {
    Image img(g.w, g.h);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            uint8_t p = g.at(x, y);
            if (p == 0) continue;
            const Tones& t = tones[p];
            bool lower_edge = g.at(x + 1, y) != p || g.at(x, y + 1) != p;
            bool upper_edge = g.at(x - 1, y) != p || g.at(x, y - 1) != p;
            // The checkerboard test lights every other pixel along a straight upper edge.
            bool glint = upper_edge && (x + y) % 2 == 0;
            img.set(x, y, lower_edge ? t.dark : glint ? t.light : t.base);
        }
    return img;
}
