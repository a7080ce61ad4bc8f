// One entry of the mob picker: pressing it makes its mob the active head with its own swing
// threshold and cadence divider. It sits on an interface image, which it gives the mob's picture.
#pragma once

#include <cstdint>

#include "core/enums.h"
#include "platform/scene/behaviour.h"

class _HeadType : public qs::Behaviour {
public:
    headr IHead = headr::nothing;
    float DelayBetweenMinesNormall = 3;   // the cadence divider while the original game is not won
    float DelayBetweenMinesOriginal = 3;  // the cadence divider while it is
    int32_t HitsToDie = 0;                // hits before the kill; 0 keeps the threshold in force

    void OOSetManager();

protected:
    void on_start() override;
};
