// Whether a frame is worth drawing, from its draw list and the one drawn last: a frame that shows
// what the last drawn one showed is not drawn again, and one in which only the scenery moved (a
// drifting cloud, a pulsing glow, the cloud drifting into the layout or out of it) waits for the
// idle rate. Any other change, a new screen size
// included, is drawn at once. The backends ask it before drawing; it allocates nothing once the
// lists have settled.
#pragma once

#include <vector>

#include "platform/render/draw_list.h"

namespace qs {

class RedrawGate {
  public:
    static constexpr double idle_interval = 1.0 / 10;  // seconds between frames that move only scenery

    RedrawGate();

    // Whether to draw `list` at `now` (seconds on any steady clock); a yes remembers it as drawn.
    bool wants(const DrawList& list, double now);
    // The drawn picture was lost (the window was exposed, the canvas resized): the next frame draws.
    void forget() { drawn_any_ = false; }
    // Whether the list last asked about showed more than the scenery moving: a frame not at rest.
    bool changed_more_than_scenery() const { return last_change_ == Change::Shown; }

  private:
    enum class Change { None, Scenery, Shown };
    Change change_from_drawn(const DrawList& list) const;

    std::vector<DrawQuad> drawn_;
    Viewport drawn_viewport_;
    double drawn_at_ = 0;
    bool drawn_any_ = false;
    Change last_change_ = Change::Shown;
};

}  // namespace qs
