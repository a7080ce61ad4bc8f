/*
 * Decides which part of a frame to redraw by comparing its quads with those last kept. Call
 * damage() before keep(), which swaps the new quads in as the next comparison's base.
 */
#include "platform/render/kept_frame.h"

namespace qs {

KeptFrame::KeptFrame() {
    quads_.reserve(4096);
    touched_.reserve(4096);
}

const Damage& KeptFrame::damage(std::vector<DrawQuad>& drawn, const Viewport& screen, bool target_kept) {
    int width = int(screen.width), height = int(screen.height);
    bool whole = !target_kept || !kept_ || width_ != width || height_ != height || drawn.empty() ||
                 !fills_screen(drawn[0], screen);
    damage_ = whole ? Damage::whole(width, height) : Damage::between(quads_, drawn, width, height);
    // Worked out after Damage::between, since that may change the corners in `drawn`.
    touched_.clear();
    for (const DrawQuad& quad : drawn) touched_.push_back(touched_by(quad));
    width_ = width;
    height_ = height;
    return damage_;
}

void KeptFrame::keep(std::vector<DrawQuad>& drawn) {
    std::swap(drawn, quads_);
    kept_ = true;
}

}  // namespace qs
