// The asset folder backend of the resources kind. Implements: listing PNG files under a path and
// reading their size. Does not: decode pixels, watch the folder for changes, read other formats.
#include "platform/resources/folder_resources.h"

#include <algorithm>
#include <filesystem>
#include <stb_image.h>

#include "platform/system/log.h"

namespace qs {
namespace {
std::vector<std::filesystem::path> png_files_under(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".png") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}
}  // namespace

std::vector<const Sprite*> FolderResources::load_all_sprites(std::string_view path) {
    auto found = loaded_.find(path);
    if (found == loaded_.end()) {
        std::vector<std::unique_ptr<Sprite>> sprites;
        for (const auto& file : png_files_under(std::filesystem::path(root_) / path)) {
            int width = 0, height = 0, channels = 0;
            if (!stbi_info(file.c_str(), &width, &height, &channels)) {
                log_warning("not a readable picture, skipped: " + file.string());
                continue;
            }
            sprites.push_back(std::make_unique<Sprite>(Sprite{file.stem().string(), file.string(), width, height, nullptr}));
        }
        found = loaded_.emplace(std::string(path), std::move(sprites)).first;
    }
    std::vector<const Sprite*> sprites;
    for (const auto& sprite : found->second) sprites.push_back(sprite.get());
    return sprites;
}

}  // namespace qs
