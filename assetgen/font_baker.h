// Bakes the interface font: regular and bold glyphs and their outlines packed into one atlas, with
// per-glyph metrics.
#pragma once
#include <filesystem>

// Writes font/atlas.png (white glyphs and outlines, coverage in alpha) and font/atlas.json under `out`.
void bake_font_atlas(const std::filesystem::path& regular_ttf, const std::filesystem::path& bold_ttf,
                     const std::filesystem::path& out);
