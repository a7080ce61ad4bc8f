// The sliding settings panel: the settings button slides it in or out; while it is open the game
// manager ignores swipes and shakes, and in tap-to-mine mode mining is off until it is shut. The
// first press while the settings hint shows hides the hint and blinks the panel's handle.
#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/scene_local.h"
#include "platform/scene/transform.h"

namespace qs {
class UiImage;
}

class MoveMenuScript : public qs::Behaviour {
public:
    static inline qs::SceneLocal<bool> left{true};  // the panel is shut, so the next press opens it; flipped as a slide ends
    qs::Vec3 to{0, 0, 0};            // the panel's local position when open
    bool log = false;                // write the panel's local position to the debug log every frame
    qs::SceneObject* SettingsTut = nullptr;
    qs::UiImage* handle = nullptr;   // blinks once the hint is dismissed

    void MenuMoving();
    void somright();
    qs::Routine Blikaj(float time);

    qs::Vec3 shut_position() const { return from; }

protected:
    void on_create() override;
    void on_update() override;

private:
    void slide_to(qs::Vec3 position);

    qs::Vec3 from{0, 0, 0};  // the panel's local position when shut
};
