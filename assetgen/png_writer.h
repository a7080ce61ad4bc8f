// Writes an Image as an RGBA PNG file, or a white picture's coverage as an indexed one.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "image.h"

void write_png(const std::filesystem::path& path, const Image& image); // throws on failure
// White everywhere, `coverage` (width x height bytes) in alpha: read as RGBA it is white with that
// alpha rounded to one of 16 levels, from half a byte a pixel.
void write_white_png(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& coverage);
