// The keeper of the modifier: the block or mob in front of the active tool, the swing thresholds,
// the cadence divider, and the collected counts, which live only in the preference store. It also
// holds the sprite catalogues and builds the tool sprites from the chosen texture pack.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/enums.h"
#include "core/singleton.h"
#include "modifiers/block_sprite_data.h"
#include "modifiers/head_sprite_data.h"
#include "modifiers/tool_sprite_data.h"

class ModifierManager : public Singleton<ModifierManager> {
public:
    ::HeadSpriteData HeadSpriteData;
    ::BlockSpriteData BlockSpriteData;
    ::ToolSpriteData ToolSpriteData;
    qs::SceneObject* ModifierUICounter = nullptr;  // its first child's text shows the count
    static constexpr float ModifierUIMS = 0.4f;
    headr ActieveHead = headr::nothing;
    blockr ActieveBlock = blockr::nothing;
    int32_t HitsToKill = 0;
    ModifierState modifierState = ModifierState::up;
    bool canOpenMenu = true;
    qs::SceneObject* SwipeShower = nullptr;     // the swipe hint
    qs::SceneObject* Shake = nullptr;           // the shake hint
    qs::SceneObject* PlaceBuildText = nullptr;  // the place tool's hint
    bool showmine = false;

    int32_t MinesToPop() const { return MinesToPop_; }
    void MinesToPop(int32_t value) { MinesToPop_ = value; }
    float ModifierDivider() const { return ModifierDivider_; }
    void ModifierDivider(float value) { ModifierDivider_ = value; }

    void SetModifierCount();
    void IncrementModifierCount();
    void DecrementModifierCount();
    void ResetAllModifiers();

    // The texture pack, kept in the store; never Nothing when read.
    TexturePack ActiveTexturePack() const;
    void ActiveTexturePack(TexturePack pack);
    void LoadTexturePack();
    ::ToolSpriteData& CreateTexturePack(std::string_view patch);

    // The count key of the current block or mob: the mob for the sword and the bow, else the block.
    std::string_view current_key() const;

protected:
    void on_create() override;
    void on_destroy() override;

private:
    int32_t counter = -1;
    int32_t MinesToPop_ = 0;
    float ModifierDivider_ = 0;
};
