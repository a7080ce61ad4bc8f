/*
 * Loads each folder's sprites once and matches them by name to enumerators, so a catalogue's index
 * is its enumerator's value minus one and value 0 has no slot. The modifier manager must exist
 * before the call.
 */
#include "scene/sprite_catalogues.h"

#include <string>
#include <string_view>

#include "modifiers/modifier_manager.h"
#include "platform/resources/resources.h"
#include "platform/system/log.h"

namespace {

// Element i gets the sprite named after the value i + 1; what the folder lacks stays empty, named in
// one log line.
template <class E, std::size_t N>
void fill(std::array<const qs::Sprite*, N>& slots, qs::Resources* resources, std::string_view folder) {
    std::vector<const qs::Sprite*> sprites;
    if (resources) sprites = resources->load_all_sprites(folder);
    std::string lacking;
    for (std::size_t i = 0; i < N; ++i) {
        std::string_view name = enum_name(E(i + 1));
        // The first sprite with a matching name wins, and a slot filled earlier keeps its picture.
        // With no resources the list is empty, so all still-empty slots are reported.
        for (const qs::Sprite* sprite : sprites)
            if (sprite->name == name && !slots[i]) slots[i] = sprite;
        if (!slots[i]) lacking += (lacking.empty() ? "" : ", ") + std::string(name);
    }
    if (!lacking.empty()) qs::log_error(std::string(folder) + " lacks " + lacking + ": drawn without a picture");
}

}  // namespace

void fill_sprite_catalogues(GameScene& game) {
    qs::Resources* resources = game.scene.services().resources;
    fill<headr>(game.modifiers->HeadSpriteData.HeadSprites, resources, "heads/");
    fill<blockr>(game.modifiers->BlockSpriteData.BlockSprites, resources, "blocks/");
}
