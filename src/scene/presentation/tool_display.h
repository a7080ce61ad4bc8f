// Where the ring's tools are seen and how: the tool in front held at the lower right of the block,
// so the block shows whole; its two neighbours at the screen's edges beside the block, so the ring
// reads as a ring; the tools further round faded out; a locked tool greyed. The tool in front
// swings at every accepted swing (and a short buzz answers it in the hand), and a tool just
// unlocked rises and grows for a moment before it settles in the hand. Presentation only:
// it moves the tools' pictures, never the tools, so what the game reads of the ring is untouched.
#pragma once

#include <string>
#include <vector>

#include "platform/frame/routine.h"
#include "core/enums.h"
#include "platform/render/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

class _ToolType;
class TargetDisplay;
namespace qs {
class SpriteRenderer;
}

class ToolDisplay : public qs::Behaviour {
public:
    float picture_scale = 1;               // a picture's size as the scene gives it
    const TargetDisplay* target = nullptr;  // its hit-stop holds the swing too
    // In the camera's axes at the tool's own depth (x right, y up), world units.
    qs::Vec3 held_at{0, 0, 0};             // the tool in front, from its ring point
    qs::Vec3 beside{2.13f, 1.22f, 0};      // the right-hand neighbour (the left one mirrored)
    float shown_size = 0.78f;              // of the scene's picture size
    qs::Color locked_tint{0.3f, 0.3f, 0.34f, 1};

    // The tool's rise as it unlocks, from now; it shows unlocked from the first frame of it.
    void present(toolr tool);
    static constexpr float present_seconds = 1.7f;
    // A small shudder of the tool in front, not a swing: the answer to a shake that came before
    // the tool may swing again.
    void twitch();
    static constexpr float twitch_seconds = 0.16f;

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_start() override;

private:
    struct Shown {
        _ToolType* tool;
        qs::Transform* picture;
        qs::SpriteRenderer* renderer;
        std::string unlocked_key;  // made once: the frame loop builds no strings
        float turned = 0;          // the swing's degrees laid on the picture's own turn
        bool locked = false;
        qs::Vec3 last_at{1e9f, 0, 0};  // its ring point when last shown
        qs::Vec3 placed{1e9f, 0, 0};   // where its picture was put then: a tool that moves it is seen
    };

    void stop_listening();
    qs::Routine follow();  // each frame after the game's own steps, so a swing shows in its frame
    void show(Shown& shown, const qs::Transform& camera, qs::Vec3 pivot);
    bool still(const qs::Transform& camera);

    std::vector<Shown> tools_;
    const qs::Transform* pivot_ = nullptr;  // found once: a search of the scene each frame costs
    qs::Vec3 last_eye_{1e9f, 0, 0};
    qs::Quat last_turn_{1, 0, 0, 0};
    bool trembled_ = false;
    std::size_t next_check_ = 0;
    float swing_t_ = 1e9f;  // seconds into the current swing; long past when at rest
    toolr presented_ = toolr::nothing;
    float present_t_ = 1e9f;  // seconds into the unlock's rise
    float twitch_t_ = 1e9f;   // seconds into a twitch
};
