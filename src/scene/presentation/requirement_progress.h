// How far the player is toward each requirement of the locked tool in front: beside the required
// amount, the player's own count as "have / need" and a bar filling toward it; a requirement met
// turns green with a tick. It reads the counts the unlock check reads, and writes a text only when
// a count has changed, so the frame loop builds no string while they stand.
#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/behaviour.h"

namespace qs {
class UiImage;
class UiRect;
class UiText;
}  // namespace qs

class RequirementProgress : public qs::Behaviour {
public:
    struct Slot {
        qs::SceneObject* holder = nullptr;  // the count and the bar, shown for a slot in use
        qs::UiText* count = nullptr;   // "have / need"
        qs::UiText* amount = nullptr;  // the required amount, as the unlock panel writes it
        qs::UiImage* bar = nullptr;    // its fill, left-aligned on the bar
        qs::UiImage* tick = nullptr;
    };
    std::array<Slot, 3> slots{};
    float bar_width = 0;

protected:
    void on_update() override;

private:
    struct Shown {
        int32_t have = -1, need = -1;
    };
    void show(Slot& slot, Shown& shown, int32_t have, int32_t need);

    std::array<Shown, 3> shown_{};
};
