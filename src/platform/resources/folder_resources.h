// Resources from an asset folder on disk: the sprites under a path are the PNG files below
// <root>/<path>, subfolders included, ordered by their path; a sprite's name is its file name
// without ".png". Only the picture's size is read; decoding is left to the drawing backend. On the
// page the pictures still coming (later_pictures.h) are listed too, with the sizes of their list.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/later_pictures.h"
#include "platform/resources/resources.h"

namespace qs {

class FolderResources : public Resources {
public:
    // `later`, when given, outlives the resources.
    explicit FolderResources(std::string root, const LaterPictures* later = nullptr)
        : root_(std::move(root)), later_(later) {}

    std::vector<const Sprite*> load_all_sprites(std::string_view path) override;

private:
    std::string root_;
    const LaterPictures* later_;
    std::map<std::string, std::vector<std::unique_ptr<Sprite>>, std::less<>> loaded_;  // by path
};

}  // namespace qs
