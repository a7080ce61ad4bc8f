// The world as the main camera sees it, for every render backend: each sprite renderer's quad
// projected in perspective onto the window, far ones first. A quad with a corner behind or at the
// eye is left out. Positions are window pixels; the reference layout's area (scaled by `scale` and
// moved by the offsets) is the view. Reuses its list, so a steady frame allocates nothing.
#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/color.h"
#include "platform/render/sprite.h"

namespace qs {

class Scene;

struct ProjectedSprite {
    const Sprite* sprite;
    float depth;                       // of its centre, along the camera's view
    std::array<glm::vec2, 4> corners;  // top-left, top-right, bottom-right, bottom-left of the picture
    Color color;                       // the renderer's tint
    bool fills_bars;                   // cut at the screen's edges, not the layout's
};

class WorldView {
public:
    static constexpr float pixels_per_unit = 100;  // world size of a sprite: its pixels over this
    static constexpr float field_of_view_degrees = 60;

    WorldView() { sprites_.reserve(64); }

    // The sprites of the scene seen from its first camera; none without a camera.
    const std::vector<ProjectedSprite>& project(const Scene& scene, float scale, float offset_x, float offset_y);

private:
    std::vector<ProjectedSprite> sprites_;
};

}  // namespace qs
