// The keeper of the modifier: the block or mob in front of the active tool, the swing thresholds,
// the cadence divider, and the collected counts, which live only in the preference store. It
// remembers each tool's last modifier across carousel turns, slides the picker panel and leads a
// first-time player through it. It also holds the sprite catalogues and builds the tool sprites from
// the chosen texture pack.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/singleton.h"
#include "platform/events/event.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"
#include "modifiers/block_sprite_data.h"
#include "modifiers/head_sprite_data.h"
#include "modifiers/tool_sprite_data.h"

class IRotatePoint;

class ModifierManager : public Singleton<ModifierManager> {
public:
    ::HeadSpriteData HeadSpriteData;
    ::BlockSpriteData BlockSpriteData;
    ::ToolSpriteData ToolSpriteData;
    qs::SceneObject* ModifierUICounter = nullptr;  // an image; its first child's text shows the count
    qs::SceneObject* ModifierUI = nullptr;         // the picker panel; its first child's first child is the arrow
    qs::SceneObject* PicaxeModifiers = nullptr;    // the groups of picker entries, one per kind of tool
    qs::SceneObject* ShovelModifier = nullptr;
    qs::SceneObject* AxeModifiers = nullptr;
    qs::SceneObject* WeaponModifiers = nullptr;
    qs::SceneObject* PlaceModifiers = nullptr;
    static constexpr float ModifierUIMS = 0.4f;    // seconds of the panel's slide
    headr ActieveHead = headr::nothing;
    blockr ActieveBlock = blockr::nothing;
    int32_t HitsToKill = 0;
    ModifierState modifierState = ModifierState::up;
    bool canOpenMenu = true;                       // false while the carousel turns
    qs::SceneObject* OpenModifiersTutorial = nullptr;  // the first-run hints, in the order they show
    qs::SceneObject* PickBlockShower = nullptr;
    qs::SceneObject* Kruzok = nullptr;
    qs::SceneObject* SwipeShower = nullptr;
    qs::SceneObject* Shake = nullptr;
    qs::SceneObject* PlaceBuildText = nullptr;     // the place tool's hint
    bool showmine = false;

    int32_t MinesToPop() const { return MinesToPop_; }
    void MinesToPop(int32_t value) { MinesToPop_ = value; }
    float ModifierDivider() const { return ModifierDivider_; }
    void ModifierDivider(float value) { ModifierDivider_ = value; }

    // The modifier model: selecting, and the per-tool memory across carousel turns.
    void SetModifierUI(blockr block, int32_t minestopop);
    void SetModifierUI(headr head, int32_t hitstopop);
    void SaveModifierToPP();
    void SetSavedModifier();
    void OnStartRotate(qs::Behaviour& sender, const qs::EventArgs& args);
    void OnFinishRotate(qs::Behaviour& sender, const qs::EventArgs& args);
    void UnsubscribeEvent();
    void DiscableModifierOnHoeAndFlintSteel();

    // The picker panel.
    void OnClickModifiers();
    void MoveModifierUI(ModifierState dir);
    void ParentProperModifiers(toolr activetool);
    qs::SceneObject* group_of(toolr tool) const;  // the group of entries for that tool, or none
    int32_t openings() const { return counter; }  // panel openings, from -1

    void SetModifierCount();
    void IncrementModifierCount();
    void DecrementModifierCount();
    void ResetAllModifiers();

    // The texture pack, kept in the store; never Nothing when read.
    TexturePack ActiveTexturePack() const;
    void ActiveTexturePack(TexturePack pack);
    void LoadTexturePack();
    ::ToolSpriteData& CreateTexturePack(std::string_view patch);

    void ShwoAdmobNaF();

    // The count key of the current block or mob: the mob for the sword and the bow, else the block.
    std::string_view current_key() const;

protected:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void show_count(std::string_view key);
    void show_picture(const qs::Sprite* sprite);
    void place_panel(ModifierState dir);

    int32_t counter = -1;
    int32_t MinesToPop_ = 0;
    float ModifierDivider_ = 0;
    IRotatePoint* subscribed_pivot_ = nullptr;  // the pivot the rotation handlers were added to
    qs::Vec3 closed_position_{0, 0, 0};         // the panel's scene position, where every close ends
    std::string saved_text_;                    // read into in place: a turn allocates nothing
};

// Whether `tool` works on mobs (the sword and the bow); every other tool works on blocks.
bool is_mob_tool(toolr tool);
