// Where a frame's picture differs from the last one drawn: the parts of the screen that its list of
// quads shows otherwise. A renderer whose last frame is still in its target draws and presents only
// those parts, for the same pixels at a fraction of the fill: a resting screen changes in a drifting
// cloud and a pulsing glow, not all over. A pixel outside every part is covered by the same quads in
// the same order in both lists, so it would be drawn the same. The parts are few and may overlap.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/screen_rect.h"

namespace qs {

class Damage {
  public:
    static constexpr std::size_t most_parts = 16;  // beyond, the nearest parts are joined
    // What drawing a part at all costs beside its pixels (its draws and their set-up), as a share of
    // the screen's pixels (about 4000 on a 540 x 960 window): two parts are joined into their box when
    // it draws fewer pixels than that beyond the two.
    static constexpr long part_cost_share = 128;
    static constexpr std::size_t resync_reach = 8;  // quads skipped at most to match a quad again

    // Everything on a screen of `width` x `height` pixels.
    static Damage whole(int width, int height);
    // The parts of a screen of that size where `now` shows other than `before`. The quads of `now`
    // that show as before (`shows_as`) take their corners and uv from `before`.
    static Damage between(const std::vector<DrawQuad>& before, std::vector<DrawQuad>& now, int width, int height);

    bool is_whole() const { return whole_; }
    bool none() const { return count_ == 0; }
    const ScreenRect* begin() const { return parts_.data(); }
    const ScreenRect* end() const { return parts_.data() + count_; }

  private:
    void add(ScreenRect part);
    void add_quad(const DrawQuad& quad);
    void join_cheap();
    static long join_growth(const ScreenRect& a, const ScreenRect& b);
    long part_cost() const { return screen_.area() / part_cost_share; }

    std::array<ScreenRect, most_parts> parts_{};
    std::size_t count_ = 0;
    ScreenRect screen_;
    bool whole_ = false;
};

// Whether two textures are one picture: the same sprite with the same pixels, or a file of the same name.
bool same_picture(const DrawTexture& a, const DrawTexture& b);
// Whether two quads draw the same pixels.
bool same_quad(const DrawQuad& a, const DrawQuad& b);
// Whether `now` shows as `before`: the same quad, or moved by under a hundredth of a pixel (a world
// position carried along with the camera, rounded otherwise).
bool shows_as(const DrawQuad& before, const DrawQuad& now);
// The pixels a quad can touch: its corners' box inside its clip, a pixel wider all round for rounding.
ScreenRect touched_by(const DrawQuad& quad);

}  // namespace qs
