// What the player mines, shown big: the active block or mob head at the ring's centre, facing the
// camera, and how it answers the tool. A swing's impact flashes a block and shakes it, cracks that
// grow towards its threshold show from the first swing; a mob flashes red and recoils instead. A
// break or a kill holds the picture for a few frames (hit-stop), gives the camera a small punch,
// buzzes the hand and throws bits of the block (or a puff of smoke) that tumble and fall. A placed
// block pops in. While the tool in front is locked, the block is greyed under a lock. Presentation
// only: it reads the game's state and changes none of it, and it never touches the game's clock.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "platform/frame/routine.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"
#include "scene/presentation/debris.h"

namespace qs {
class SpriteRenderer;
}

class TargetDisplay : public qs::Behaviour {
public:
    qs::SpriteRenderer* target = nullptr;  // the block or head
    qs::SpriteRenderer* cracks = nullptr;  // in front of it
    qs::SpriteRenderer* flash = nullptr;   // in front of the cracks
    qs::SpriteRenderer* lock = nullptr;    // over a locked tool's block
    std::array<qs::SpriteRenderer*, 24> pieces{};  // bits and puffs in flight
    qs::SceneObject* tap_frame = nullptr;   // the tap-to-mine frame on the block, never on a locked one
    qs::Transform* backdrop = nullptr;      // the sky and ground, far behind: the punch leaves it standing
    int hit_stop_frames = 4;
    float punch = 0.6f;                    // world units the camera jumps towards the block on a break

    bool holding() const { return hit_stop_left_ > 0; }  // the hit-stop holds every motion of the hit
    int breaks() const { return breaks_; }                // breaks and kills shown so far

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_start() override;

private:
    qs::Routine follow();  // each frame after the game's own steps, so a swing shows in its frame
    void refresh(float seconds);
    void face_camera(float recoil);
    void show_cracks(int swings, int threshold);
    void react(bool mob, bool locked);
    void broke(bool mob);
    void punch_camera(float seconds);

    const class uneed* unlock_ = nullptr;  // found once: a search of the scene each frame costs
    std::vector<const qs::Sprite*> crack_stages_;  // crack_1 ... crack_5
    std::array<std::array<const qs::Sprite*, 3>, enum_count<blockr>()> bits_{};  // per block
    const qs::Sprite* puff_ = nullptr;
    Debris debris_;
    qs::Vec3 base_scale_{1, 1, 1};
    std::string_view watched_key_;
    int watched_count_ = 0;
    bool swung_ = false;          // a swing this frame: its impact comes a moment later
    float impact_in_ = -1;        // seconds to the coming impact; negative: none coming
    float break_in_ = -1;         // the same for a break or a kill
    bool break_mob_ = false;
    bool place_pop_ = false;      // the coming impact places a block
    float since_hit_ = 1e9f;      // seconds since the last impact
    float since_place_ = 1e9f;
    float since_punch_ = 1e9f;
    qs::Vec3 punched_{0, 0, 0};   // what the punch added to the camera's position
    bool hit_mob_ = false;
    int hit_stop_left_ = 0;
    int breaks_ = 0;
};
