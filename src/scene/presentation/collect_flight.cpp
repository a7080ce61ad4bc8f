/*
 * Flies one text from block to counter and pulses the counter when it lands. After each frame a
 * routine compares the display's break count with the last one seen, restarts or advances since_,
 * and show derives everything visible from that time alone. A break during a flight restarts it.
 */
#include "scene/presentation/collect_flight.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ui.h"
#include "platform/render/ui_text.h"
#include "platform/scene/scene.h"
#include "scene/layout.h"
#include "scene/presentation/target_display.h"

namespace {
using namespace layout::collect_flight;
constexpr float rise = 0.25f;  // of the flight: the "+1" first lifts off the block, then falls
}  // namespace

void CollectFlight::on_start() {
    seen_breaks_ = display ? display->breaks() : 0;
    // since_ starts far past the end, so this first call hides the text and gives the counter its
    // plain size.
    show(since_);
    start_routine("follow", follow());
}

qs::Routine CollectFlight::follow() {
    for (;;) {
        co_await qs::end_of_frame();
        if (display && display->breaks() != seen_breaks_) {
            seen_breaks_ = display->breaks();
            since_ = 0;
        } else if (since_ < seconds + pop_seconds) {
            // The last step reaches or passes the end, so show writes the resting values once
            // before the routine idles.
            since_ += float(scene().frame_time());
        } else {
            continue;  // at rest: nothing to move
        }
        show(since_);
    }
}

void CollectFlight::show(float t) {
    const float u = std::clamp(t / seconds, 0.0f, 1.0f);
    const qs::Vec3 from = layout::block::centre, to = layout::counter::centre;
    // Up by a little, then down along an ease-in to the counter.
    const float up = u < rise ? std::sin(u / rise * 1.5707964f) : 1;
    // At u = 0.625 half the fall's time has passed and 0.25 of the distance is covered.
    const float down = u < rise ? 0 : std::pow((u - rise) / (1 - rise), 2.0f);
    qs::Vec3 at = from + (to - from) * down;
    at.y -= 90 * up * (1 - down);
    object().transform().set_position(at);
    if (text) {
        text->color = color;
        text->color.a = t < seconds ? std::min(1.0f, (1 - u) * 4) : 0;
    }
    if (counter) {
        const float landed = t - seconds;
        const float pop_now = landed >= 0 && landed < pop_seconds ? std::sin(landed / pop_seconds * 3.1415927f) : 0;
        counter->width = counter->height = layout::counter::size * (1 + pop * pop_now);
    }
}
