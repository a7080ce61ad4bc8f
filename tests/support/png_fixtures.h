// Tiny PNG files for tests that read sprites from an asset folder of their own.
#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <stb_image_write.h>
#include <string>
#include <string_view>
#include <vector>

// A grey picture of `width` x `height` at `file`, its folders made first.
inline void write_png(const std::filesystem::path& file, int width = 4, int height = 4) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<unsigned char> pixels(std::size_t(width * height), 128);
    stbi_write_png(file.c_str(), width, height, 1, pixels.data(), width);
}

// The twelve pictures of a texture pack under <assets>/<pack>/Tools/, all but those in `without`.
inline void write_pack(const std::filesystem::path& assets, const std::string& pack, int size,
                       std::initializer_list<std::string_view> without = {}) {
    for (std::string_view name : {"pickaxe", "hoe", "sword", "shovel", "axe", "flintsteel", "bow", "place", "bow_1",
                                  "bow_2", "bow_3", "arrow"}) {
        if (std::find(without.begin(), without.end(), name) != without.end()) continue;
        write_png(assets / pack / "Tools" / (std::string(name) + ".png"), size, size);
    }
}
