// Smooth value noise for textures and flames, from stb_perlin.
#pragma once

// Perlin noise in [-1, 1]; wrap_* > 0 makes it periodic on that axis (a power of two up to 256).
float perlin(float x, float y, float z, int wrap_x = 0, int wrap_y = 0, int wrap_z = 0);
// Fractal sum of perlin octaves, roughly in [-1, 1].
float fractal(float x, float y, float z, int octaves);
