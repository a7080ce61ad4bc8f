// The asset folder backend of the resources kind. Implements: listing PNG files under a path and
// reading their size, with the pictures still coming to the page (later_pictures.h). Does not: decode pixels, watch the folder for changes, read other formats.
#include "platform/resources/folder_resources.h"

#include <map>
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
    return files;
}

// Whether `file` lies below `folder`, both joined to the same root.
bool under(const std::filesystem::path& folder, const std::filesystem::path& file) {
    return file.lexically_normal().string().starts_with((folder / "").lexically_normal().string());
}
}  // namespace

// A picture still coming (later_pictures.h) is listed by its list's size; one here by its file's.
std::vector<const Sprite*> FolderResources::load_all_sprites(std::string_view path) {
    auto found = loaded_.find(path);
    if (found == loaded_.end()) {
        const std::filesystem::path folder = std::filesystem::path(root_) / path;
        std::map<std::filesystem::path, std::unique_ptr<Sprite>> by_file;  // in the order of their paths
        for (const auto& file : png_files_under(folder)) {
            int width = 0, height = 0, channels = 0;
            if (!stbi_info(file.c_str(), &width, &height, &channels)) {
                log_warning("not a readable picture, skipped: " + file.string());
                continue;
            }
            by_file[file] = std::make_unique<Sprite>(Sprite{file.stem().string(), file.string(), width, height, nullptr});
        }
        if (later_)
            for (const LaterPictures::Picture& picture : later_->pictures()) {
                const std::filesystem::path file = later_->file_of(picture);
                if (later_->coming(file.string()) && under(folder, file))
                    by_file[file] = std::make_unique<Sprite>(
                        Sprite{file.stem().string(), file.string(), picture.width, picture.height, nullptr});
            }
        std::vector<std::unique_ptr<Sprite>> sprites;
        for (auto& [file, sprite] : by_file) sprites.push_back(std::move(sprite));
        found = loaded_.emplace(std::string(path), std::move(sprites)).first;
    }
    std::vector<const Sprite*> sprites;
    for (const auto& sprite : found->second) sprites.push_back(sprite.get());
    return sprites;
}

}  // namespace qs
