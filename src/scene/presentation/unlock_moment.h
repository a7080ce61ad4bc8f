// The moment a tool unlocks: its sting plays, the tool rises in front with a light behind it and
// sparkles flying off. It waits while an ad covers the screen, so the player sees and hears it when
// the ad is gone. Presentation only: the unlock itself, its ad and its win are the unlock panel's.
#pragma once

#include <array>

#include "core/enums.h"
#include "platform/frame/routine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"
#include "scene/presentation/debris.h"

class ToolDisplay;
namespace qs {
class AudioClip;
class AudioSource;
class SpriteRenderer;
class Sprite;
}  // namespace qs

class UnlockMoment : public qs::Behaviour {
public:
    ToolDisplay* tools = nullptr;
    qs::SpriteRenderer* light = nullptr;            // the glow behind the tool
    std::array<qs::SpriteRenderer*, 24> sparkles{};  // each on an object of its own
    qs::AudioSource* voice = nullptr;               // a source of its own: the game's channels set the mining cadence
    std::array<qs::AudioClip*, enum_count<toolr>()> stings{};  // by tool

    static constexpr float light_seconds = 1.6f;

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_start() override;

private:
    qs::Routine follow();
    void begin(toolr tool);
    void show_light(float seconds);

    Debris debris_;
    const qs::Sprite* sparkle_ = nullptr;
    std::array<qs::Transform*, enum_count<toolr>()> pictures_{};  // each tool's picture, by tool
    toolr waiting_ = toolr::nothing;                              // unlocked, not yet shown
    toolr shown_ = toolr::nothing;
    float since_ = 1e9f;
};
