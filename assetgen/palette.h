// Colour ramps shared by several painters.
#pragma once
#include <array>

#include "image.h"

// The three tones a pixel-art surface is shaded with.
struct Tones {
    Color dark, base, light;
};

// Flame colours from the cool outer edge (index 0) to the white-hot core (last).
constexpr std::array<Color, 5> kFlameRamp = {rgb(0x8f1d05), rgb(0xd9440a), rgb(0xf58a12), rgb(0xffc93c),
                                             rgb(0xfff3b0)};

// A value in [0, 1] picks a step of the ramp; below the first step there is no flame.
inline Color flame_color(float heat) {
    if (heat <= 0) return {};
    int i = int(heat * kFlameRamp.size());
    return kFlameRamp[i < int(kFlameRamp.size()) ? i : kFlameRamp.size() - 1];
}

constexpr Color kOutline = rgb(0x1a1414);
