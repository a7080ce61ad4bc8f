// The output folder: writes pictures and clips under their game paths and remembers every picture
// for the contact sheet.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "image.h"

struct SheetEntry {
    std::string section;
    std::string label;
    Image art; // unscaled, as painted
};

class AssetFolder {
  public:
    explicit AssetFolder(std::filesystem::path root);

    // `relative` is the game path without extension, e.g. "blocks/stone_coal".
    void picture(const std::string& section, const std::string& relative, const Image& art, int scale);
    // A clip as WAV, for the desktop; the web bundle's Ogg copies are packed (sound_packs.h).
    void clip(const std::string& relative, const std::vector<float>& samples);

    const std::filesystem::path& root() const { return root_; }
    const std::vector<SheetEntry>& sheet() const { return sheet_; }

  private:
    std::filesystem::path prepared(const std::string& relative, const char* extension);

    std::filesystem::path root_;
    std::vector<SheetEntry> sheet_;
};
