// Writes an Image as an RGBA PNG file.
#pragma once
#include <filesystem>

#include "image.h"

void write_png(const std::filesystem::path& path, const Image& image); // throws on failure
