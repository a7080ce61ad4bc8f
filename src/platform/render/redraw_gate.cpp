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

// The lists walked side by side: a quad the same in both, a scenery quad moved in place of one of
// the same picture, or a scenery quad in only one of them (the cloud drifting into the layout or
// out of it, which leaves it out of the list) is at most a scenery change; a scenery quad showing
// a new picture in the same place, and any other quad not the same in both, is a change shown.
RedrawGate::Change RedrawGate::change_from_drawn(const DrawList& list) const {
    const std::vector<DrawQuad>& quads = list.quads();
    if (!drawn_any_ || !same_viewport(list.viewport(), drawn_viewport_)) return Change::Shown;
    Change change = Change::None;
    std::size_t now = 0, was = 0;
    while (now < quads.size() || was < drawn_.size()) {
        bool listed = now < quads.size(), drawn = was < drawn_.size();
        if (listed && drawn && same_quad_of_kind(quads[now], drawn_[was])) {
            ++now, ++was;
            continue;
        }
        change = Change::Scenery;
        if (listed && drawn && quads[now].scenery && drawn_[was].scenery) {
            std::size_t left_now = quads.size() - now, left_was = drawn_.size() - was;
            if (same_picture(quads[now].texture, drawn_[was].texture)) ++now, ++was;  // moved
            else if (left_now > left_was) ++now;  // came in
            else if (left_now < left_was) ++was;  // went out
            else return Change::Shown;            // a new picture
        } else if (listed && quads[now].scenery) {
            ++now;
        } else if (drawn && drawn_[was].scenery) {
            ++was;
        } else {
            return Change::Shown;
        }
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
