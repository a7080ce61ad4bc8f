// What the player mines, shown big: the active block or mob head at the ring's centre, facing the
// camera, with cracks that grow with the swings towards its threshold, and a burst of fragments
// when a unit is collected. Presentation only: it reads the game's state and changes none of it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

namespace qs {
class SpriteRenderer;
}

class TargetDisplay : public qs::Behaviour {
public:
    qs::SpriteRenderer* target = nullptr;  // the block or head
    qs::SpriteRenderer* cracks = nullptr;  // in front of it
    std::array<qs::SpriteRenderer*, 8> fragments{};
    float fragment_seconds = 0.45f;

protected:
    void on_start() override;
    void on_update() override;

private:
    void face_camera();
    void show_cracks(int swings, int threshold);
    void burst();

    std::vector<const qs::Sprite*> crack_stages_;  // crack_1 ... crack_5
    std::string_view watched_key_;
    int watched_count_ = 0;
    float burst_left_ = 0;
};
