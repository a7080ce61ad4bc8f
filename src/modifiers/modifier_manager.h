// The keeper of the modifier: the block or mob in front of the active tool, the swing thresholds,
// the cadence divider, and the collected counts, which live only in the preference store.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/enums.h"
#include "core/singleton.h"

class ModifierManager : public Singleton<ModifierManager> {
public:
    qs::SceneObject* ModifierUICounter = nullptr;  // its first child's text shows the count
    static constexpr float ModifierUIMS = 0.4f;
    headr ActieveHead = headr::nothing;
    blockr ActieveBlock = blockr::nothing;
    int32_t HitsToKill = 0;
    ModifierState modifierState = ModifierState::up;
    bool canOpenMenu = true;
    bool showmine = false;

    int32_t MinesToPop() const { return MinesToPop_; }
    void MinesToPop(int32_t value) { MinesToPop_ = value; }
    float ModifierDivider() const { return ModifierDivider_; }
    void ModifierDivider(float value) { ModifierDivider_ = value; }

    void SetModifierCount();
    void IncrementModifierCount();
    void DecrementModifierCount();
    void ResetAllModifiers();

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
