#include "fire_painter.h"

#include <cmath>

#include "noise.h"
#include "palette.h"

namespace {

constexpr int kLoopFrames = 7;  // the frames the game cycles through after the ignition frame
constexpr int kNoisePeriod = 4; // noise time wraps after this many units, which closes the loop
constexpr Color kSoot = rgb(0x2a0c04, 230);

// Heat of a flame that is hot at the bottom centre and flickers upwards; `strength` shrinks it for ignition.
float heat_at(int x, int y, float phase, float strength) {
    float cx = std::abs(x + 0.5f - 8.0f) / 8.0f;
    float up = (15.5f - y) / 16.0f;
    float z = phase * kNoisePeriod;
    float flicker = perlin(x * 0.35f, y * 0.35f, z, 0, 0, kNoisePeriod) * 0.45f +
                    perlin(x * 0.7f, y * 0.7f, z + 17.0f, 0, 0, kNoisePeriod) * 0.2f;
    // The foot rounds off towards its corners, so the flame sits on the block instead of ending flat.
    float foot = y >= 13 ? float(y - 12) * cx * 0.45f : 0.0f;
    return strength * (1.0f - up * 1.15f) - cx * cx * 1.4f + flicker * (0.4f + up) - foot;
}

Image frame(float phase, float strength) {
    Image img(kFireArt, kFireArt);
    for (int y = 0; y < kFireArt; ++y)
        for (int x = 0; x < kFireArt; ++x)
            img.set(x, y, flame_color(heat_at(x, y, phase, strength) * 1.6f));
    // A dark rim of soot round the flame: it stands out on bright and orange blocks alike.
    Image rimmed = img;
    for (int y = 0; y < kFireArt; ++y)
        for (int x = 0; x < kFireArt; ++x) {
            if (img.at(x, y).a) continue;
            bool by_flame = (x > 0 && img.at(x - 1, y).a) || (x + 1 < kFireArt && img.at(x + 1, y).a) ||
                            (y > 0 && img.at(x, y - 1).a) || (y + 1 < kFireArt && img.at(x, y + 1).a);
            if (by_flame) rimmed.set(x, y, kSoot);
        }
    return rimmed;
}

} // namespace

std::vector<FireFrame> paint_fire_frames() {
    const int total = kLoopFrames + 1;
    std::vector<FireFrame> frames;
    frames.push_back({"flame_" + std::to_string(total - 1), frame(0.0f, 0.4f)});
    for (int i = 0; i < kLoopFrames; ++i)
        frames.push_back({"flame_" + std::to_string(total - 2 - i), frame(float(i) / kLoopFrames, 1.0f)});
    return frames;
}
