#include "platform/input/input.h"

namespace qs {

void Input::deliver_pending() {
    if (pending_.empty()) return;
    // Swapped out first: a handler may queue a gesture, which then waits for the next frame.
    std::swap(pending_, delivering_);
    for (const Pending& event : delivering_) {
        switch (event.kind) {
        case Kind::SwipeEnd: SwipeEnd.raise(event.gesture); break;
        case Kind::LongTapStart: LongTapStart.raise(event.gesture); break;
        case Kind::LongTapEnd: LongTapEnd.raise(event.gesture); break;
        }
    }
    delivering_.clear();
}

}  // namespace qs
