// A TrueType font read from disk, ready for stb_truetype.
#pragma once
#include <stb/stb_truetype.h>

#include <filesystem>
#include <vector>

struct FontFile {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};

    explicit FontFile(const std::filesystem::path& path); // throws if missing or unreadable
    FontFile(const FontFile&) = delete;                   // info points into bytes
    FontFile& operator=(const FontFile&) = delete;
};
