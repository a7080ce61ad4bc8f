#include "platform/render/redraw_gate.h"

#include "platform/render/damage.h"

namespace qs {
namespace {

bool same_quad_of_kind(const DrawQuad& a, const DrawQuad& b) { return same_quad(a, b) && a.scenery == b.scenery; }

bool same_viewport(const Viewport& a, const Viewport& b) {
    return a.width == b.width && a.height == b.height && a.scale == b.scale && a.offset_x == b.offset_x &&
           a.offset_y == b.offset_y;
}

}  // namespace

RedrawGate::RedrawGate() { drawn_.reserve(4096); }

RedrawGate::Change RedrawGate::change_from_drawn(const DrawList& list) const {
    const std::vector<DrawQuad>& quads = list.quads();
    if (!drawn_any_ || quads.size() != drawn_.size() || !same_viewport(list.viewport(), drawn_viewport_))
        return Change::Shown;
    Change change = Change::None;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (same_quad_of_kind(quads[i], drawn_[i])) continue;
        // A scenery quad that moved, in the place of one that was scenery too.
        if (!quads[i].scenery || !drawn_[i].scenery || !same_picture(quads[i].texture, drawn_[i].texture))
            return Change::Shown;
        change = Change::Scenery;
    }
    return change;
}

bool RedrawGate::wants(const DrawList& list, double now) {
    Change change = change_from_drawn(list);
    last_change_ = change;
    if (change == Change::None || (change == Change::Scenery && now - drawn_at_ < idle_interval))
        return false;
    drawn_.assign(list.quads().begin(), list.quads().end());
    drawn_viewport_ = list.viewport();
    drawn_at_ = now;
    drawn_any_ = true;
    return true;
}

}  // namespace qs
