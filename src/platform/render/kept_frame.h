// What a render target still holds of the last frame drawn, for a renderer that draws each frame
// over it only where it changed (damage.h): the last frame's quads and size. A frame is drawn whole
// when the target holds none (the first frame, a new size, a present that swapped, a lost context)
// or when its list starts with no backdrop over the whole screen, which a part would need under
// everything. Both renderers keep their frames through it, so both draw the same parts.
#pragma once

#include <vector>

#include "platform/render/damage.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen_rect.h"
#include "platform/render/viewport.h"

namespace qs {

class KeptFrame {
  public:
    KeptFrame();

    // Where to draw `drawn`, the frame's quads as the renderer draws them, on a target of `screen`'s
    // size that still holds the last frame kept when `target_kept`. The quads that show as before
    // take the corners they were drawn with (Damage::between).
    const Damage& damage(std::vector<DrawQuad>& drawn, const Viewport& screen, bool target_kept);
    // Whether quad `index` of the frame last given to damage() can touch `part`: a quad that cannot
    // is left out of that part.
    bool touches(std::size_t index, const ScreenRect& part) const { return touched_[index].overlaps(part); }
    // The frame given to damage() is drawn: the next is drawn over it. Takes `drawn`'s quads, and
    // leaves it the last frame's to reuse.
    void keep(std::vector<DrawQuad>& drawn);
    // The target lost what it held: the next frame is drawn whole.
    void forget() { kept_ = false; }

  private:
    std::vector<DrawQuad> quads_;  // the last frame's, while the target keeps it
    std::vector<ScreenRect> touched_;  // what each quad of the frame being drawn can touch
    bool kept_ = false;
    int width_ = 0, height_ = 0;
    Damage damage_;
};

}  // namespace qs
