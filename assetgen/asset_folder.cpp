/*
 * Saves pictures as PNG and clips as WAV below one root, and keeps each picture's unscaled art.
 */
#include "asset_folder.h"

#include "png_writer.h"
#include "wav_writer.h"

AssetFolder::AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetFolder::prepared(const std::string& relative, const char* extension) {
    std::filesystem::path path = root_ / (relative + extension);
    // Folders that already exist are left alone, so repeated calls are fine.
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void AssetFolder::picture(const std::string& section, const std::string& relative, const Image& art,
                          int scale) {
    write_png(prepared(relative, ".png"), scaled_up(art, scale));
    // The label drops the folders: "blocks/stone_coal" becomes "stone_coal".
    sheet_.push_back({section, std::filesystem::path(relative).filename().string(), art});
}

void AssetFolder::clip(const std::string& relative, const std::vector<float>& samples) {
    write_wav(prepared(relative, ".wav"), samples);
}
