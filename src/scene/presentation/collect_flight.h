// The "+1" of a unit collected: at each break or kill the target display shows, it rises from the
// block and flies down to the counter under it, fading as it lands, and the counter's picture pops.
// Presentation only: it reads the display's count of breaks and moves its own text.
#pragma once

#include "platform/frame/routine.h"
#include "platform/scene/behaviour.h"

class TargetDisplay;
namespace qs {
class UiRect;
class UiText;
}  // namespace qs

class CollectFlight : public qs::Behaviour {
public:
    const TargetDisplay* display = nullptr;
    qs::UiText* text = nullptr;
    qs::UiRect* counter = nullptr;

protected:
    void on_start() override;

private:
    qs::Routine follow();
    void show(float t);

    int seen_breaks_ = 0;
    float since_ = 1e9f;  // seconds since the last break began its flight
};
