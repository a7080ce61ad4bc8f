// Interface elements. They are laid out in the reference layout of 1080 x 1920 pixels, origin at the
// top-left, y down; the render backends scale it to the window. An element's scene object's
// position is its centre (a child's local position is relative to its parent's centre), UiRect
// gives its size, and elements are drawn in the order they were added to the scene. Tweens move
// them like any scene object.
#pragma once

#include <string>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "platform/render/sprite.h"
#include "platform/render/ui_text.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

namespace qs {

inline constexpr float reference_width = 1080;
inline constexpr float reference_height = 1920;

class UiRect : public DrawnBehaviour<Drawn::rect> {
public:
    float width = 100;
    float height = 100;
};

class UiImage : public DrawnBehaviour<Drawn::image> {
public:
    const Sprite* sprite = nullptr;  // none: a plain rectangle in `color`
    Color color;
    bool blocks_pointer = false;  // takes the presses on it, so nothing beneath gets them (panels, dimming)
    bool scenery = false;  // moves by itself (a drifting cloud, a pulsing glow): redrawn at the idle rate
    bool fills_bars = false;  // a plain dimming layer: drawn over the whole screen, the bars included
};

// The signs of an element's scale along x and y up its hierarchy: a negative one mirrors its
// picture along that axis (the picker's arrow flips so).
inline glm::vec2 mirror_signs(const Transform& transform) {
    glm::vec2 sign(1);
    for (const Transform* at = &transform; at; at = at->parent()) sign *= glm::sign(glm::vec2(at->local_scale()));
    return sign;
}

// A pressable element: a press and release inside its rect presses the scene control of that name,
// unless something drawn over it takes the press.
class UiButton : public DrawnBehaviour<Drawn::button> {
public:
    std::string control;
    bool taps_only = false;  // a finger that moves or holds on it makes a gesture instead
};

// A horizontal slider: a track across its rect and a knob at `value` within [min_value, max_value].
// Dragging it moves the scene slider of that name (Controls::slide), which sets `value`.
class UiSlider : public DrawnBehaviour<Drawn::slider> {
public:
    std::string control;
    float min_value = 0;
    float max_value = 1;
    float value = 0;
};

// The slider's square knob for a rect of that height: the whole height takes the finger, the knob
// is drawn a little smaller within it. Its centre travels the rect's width less the knob's.
inline float slider_knob(float height) { return height * 0.7f; }

// An on/off switch drawn in its rect. A UiButton on the same object makes it pressable; the
// control it presses sets `on`.
class UiToggle : public DrawnBehaviour<Drawn::toggle> {
public:
    bool on = false;
};

}  // namespace qs
