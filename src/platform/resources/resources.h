// The resources kind: every sprite under a path of the game's assets, each with its name. A path is
// read once; asking again gives the same sprites. A path that holds nothing gives an empty list, and
// saying what is missing is the caller's business.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

namespace qs {

class Resources {
public:
    virtual ~Resources() = default;
    // In a fixed order for a given folder, so every run sees the same list.
    virtual std::vector<const Sprite*> load_all_sprites(std::string_view path) = 0;
};

}  // namespace qs
