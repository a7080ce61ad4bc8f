// ModifierManager's texture packs: the stored choice, and the tool catalogue built from a pack's
// folder. A folder that lacks some of the twelve pictures takes them from the other pack, so every
// tool keeps its own picture in its own slot.
#include <algorithm>
#include <string>

#include "core/pref_keys.h"
#include "modifiers/modifier_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "platform/system/log.h"

namespace {
constexpr std::string_view initial_path = "Initial/Tools/";
constexpr std::string_view tarn_path = "Tarn/Tools/";

const qs::Sprite* named(const std::vector<const qs::Sprite*>& sprites, std::string_view name) {
    for (const qs::Sprite* sprite : sprites)
        if (sprite->name == name) return sprite;
    return nullptr;
}

// "bow" is in both lists; it is named once.
void add_name(std::vector<std::string_view>& names, std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::string joined(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::string_view name : names) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}
}  // namespace

TexturePack ModifierManager::ActiveTexturePack() const {
    const qs::Prefs& prefs = *services().prefs;
    // "Initial" is written alongside, but only "Tarn" decides.
    return prefs.get_int(PrefKeys::Tarn, 0) == 1 ? TexturePack::Tarn : TexturePack::Initial;
}

void ModifierManager::ActiveTexturePack(TexturePack pack) {
    qs::Prefs& prefs = *services().prefs;
    bool tarn = pack == TexturePack::Tarn;
    prefs.set_int(PrefKeys::Initial, tarn ? 0 : 1);
    prefs.set_int(PrefKeys::Tarn, tarn ? 1 : 0);
}

void ModifierManager::LoadTexturePack() {
    CreateTexturePack(ActiveTexturePack() == TexturePack::Tarn ? tarn_path : initial_path);
}

::ToolSpriteData& ModifierManager::CreateTexturePack(std::string_view patch) {
    ToolSpriteData = {};
    qs::Resources* resources = services().resources;
    std::vector<const qs::Sprite*> sprites;
    if (resources) sprites = resources->load_all_sprites(patch);

    std::string_view other_path = patch == initial_path ? tarn_path : initial_path;
    std::vector<const qs::Sprite*> other;
    bool other_loaded = false;
    std::vector<std::string_view> borrowed, lacking;
    auto pick = [&](std::string_view name) {
        if (const qs::Sprite* sprite = named(sprites, name)) return sprite;
        if (!other_loaded && resources) other = resources->load_all_sprites(other_path);
        other_loaded = true;
        const qs::Sprite* sprite = named(other, name);
        add_name(sprite ? borrowed : lacking, name);
        return sprite;
    };
    for (std::string_view name : ::ToolSpriteData::tool_names) ToolSpriteData.ToolSprites.push_back(pick(name));
    for (std::string_view name : ::ToolSpriteData::bow_names) ToolSpriteData.BowSprites.push_back(pick(name));

    if (!borrowed.empty())
        qs::log_warning(std::string(patch) + " lacks " + joined(borrowed) + ": taken from " + std::string(other_path));
    if (!lacking.empty())
        qs::log_error(std::string(patch) + " and " + std::string(other_path) + " both lack " + joined(lacking) +
                      ": drawn without a picture");
    return ToolSpriteData;
}
