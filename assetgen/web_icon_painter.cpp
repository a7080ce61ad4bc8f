#include "web_icon_painter.h"

#include "ui_painter.h"

namespace {

constexpr Color kPageColour = rgb(0x1c2230);  // the page's background and theme colour

// The art enlarged by `scale`, centred on an opaque square of `size` in the page's colour.
Image framed(const Image& art, int scale, int size) {
    Image out(size, size, kPageColour);
    Image big = scaled_up(art, scale);
    blit(out, big, (size - big.width) / 2, (size - big.height) / 2);
    return out;
}

} // namespace

std::vector<WebIcon> paint_web_icons() {
    const Image art = paint_app_icon();
    return {
        {"icon-192", scaled_up(art, 12)},
        {"icon-512", scaled_up(art, 32)},
        {"maskable-512", framed(art, 20, 512)},  // 320 px: within the central 80% circle
        {"apple-touch-icon", framed(art, 10, 180)},
    };
}
