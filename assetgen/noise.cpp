/*
 * Compiles and wraps stb_perlin; the define must precede its include and stay in one source file.
 */
#define STB_PERLIN_IMPLEMENTATION
#include "noise.h"

#include <stb/stb_perlin.h>

float perlin(float x, float y, float z, int wrap_x, int wrap_y, int wrap_z) {
    return stb_perlin_noise3(x, y, z, wrap_x, wrap_y, wrap_z);
}

float fractal(float x, float y, float z, int octaves) {
    return stb_perlin_fbm_noise3(x, y, z, 2.0f, 0.5f, octaves) * 0.7f;
}
