// One entry of the block picker: pressing it makes its block the active one with its own swing
// threshold and cadence divider, and, while the first-run hint to pick a block shows, leads on to
// the swipe hint. It sits on an interface image, which it gives the block's picture.
#pragma once

#include <cstdint>

#include "core/enums.h"
#include "platform/scene/behaviour.h"

class _BlockType : public qs::Behaviour {
public:
    blockr IBlock = blockr::nothing;
    float DelayBetweenMinesNormall = 3;   // the cadence divider while the original game is not won
    float DelayBetweenMinesOriginal = 3;  // the cadence divider while it is
    int32_t MinesToPop = 0;               // dig swings before the break; 0 keeps the threshold in force

    void OOSetManager();
    void OOChangeModifierSprite();

protected:
    void on_start() override;
};
