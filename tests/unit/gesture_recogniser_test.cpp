// The shared gesture recogniser, fed with pointer tracks: what becomes a swipe end with its
// direction, a long tap, or nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/gesture_recogniser.h"

namespace {

// Tracks of pointer steps with their own times are played into a recogniser, and the events it
// raises through the input object are written down as short texts to compare. No real clock is
// involved: a Tick only passes the time on, and a Cancel uses nothing but the pointer's id.
// Positions have y running down the screen, so an upward flick ends at a smaller y. A swipe is
// held back until the input delivers its pending events, which the tests do by hand after the last
// step.
struct Pointer {
    enum Kind { Down, Move, Up, Cancel, Tick } kind;
    float x = 0, y = 0;
    double t = 0;
    int id = 0;
};

// One case of the table: the text shown when it fails, the steps in order of time, and the events
// expected in the order they are heard. An empty list means that the track must raise nothing.
struct Track {
    const char* what;
    std::vector<Pointer> steps;
    std::vector<std::string> expected;
};

std::vector<std::string> recognise(const std::vector<Pointer>& steps) {
    qs::Input input;
    qs::GestureRecogniser recogniser(input);
    std::vector<std::string> seen;
    // Indexed by the number of the swipe direction, so the order has to follow that enum, and a
    // direction added there needs a name here.
    const char* names[] = {"none", "left", "right", "up", "down", "other"};
    input.SwipeEnd.add(&seen, [&](const qs::Gesture& g) {
        seen.push_back(std::string("swipe ") + names[int(g.swipe)]);
    });
    input.LongTapStart.add(&seen, [&](const qs::Gesture&) { seen.push_back("long start"); });
    input.LongTapEnd.add(&seen, [&](const qs::Gesture&) { seen.push_back("long end"); });
    for (const Pointer& p : steps) {
        switch (p.kind) {
        case Pointer::Down: recogniser.pointer_down(p.id, p.x, p.y, p.t); break;
        case Pointer::Move: recogniser.pointer_move(p.id, p.x, p.y, p.t); break;
        case Pointer::Up: recogniser.pointer_up(p.id, p.x, p.y, p.t); break;
        case Pointer::Cancel: recogniser.pointer_cancel(p.id); break;
        case Pointer::Tick: recogniser.update(p.t); break;
        }
    }
    // Stands for the start of the next frame. Without it a flick would leave no trace in the
    // result, as its swipe would still be waiting.
    input.deliver_pending();
    return seen;
}

using P = Pointer;

TEST(GestureRecogniser, TurnsPointerTracksIntoGestures) {
    // The cases sit on both sides of the limits. A flick 80 across is too short, one of 120
    // counts. The larger axis gives the direction: 120 across and 80 up is a swipe right. A finger
    // about 18 from its start still holds, one 40 away no longer does. A hold of 0.5 seconds or
    // more becomes a long tap even when no Tick came in between: the time is also looked at on a
    // move or a lift, so a single late Up gives both the start and the end.
    const Track tracks[] = {
        {"a quick flick right",
         {{P::Down, 500, 900, 0}, {P::Move, 560, 905, 0.05}, {P::Up, 650, 910, 0.1}},
         {"swipe right"}},
        {"a flick left", {{P::Down, 500, 900, 0}, {P::Up, 380, 880, 0.15}}, {"swipe left"}},
        {"a flick up the screen", {{P::Down, 500, 900, 0}, {P::Up, 530, 700, 0.2}}, {"swipe up"}},
        {"a flick down", {{P::Down, 500, 900, 0}, {P::Up, 480, 1100, 0.2}}, {"swipe down"}},
        {"a thumb's arc: more across than up", {{P::Down, 500, 900, 0}, {P::Up, 620, 820, 0.2}}, {"swipe right"}},
        {"too short to be a swipe", {{P::Down, 500, 900, 0}, {P::Up, 580, 900, 0.1}}, {}},
        {"a drag that took too long",
         {{P::Down, 500, 900, 0}, {P::Move, 530, 900, 0.3}, {P::Move, 600, 900, 0.8}, {P::Up, 800, 900, 1.5}},
         {}},
        {"a finger resting before it flicks is a long tap",
         {{P::Down, 500, 900, 0}, {P::Move, 800, 900, 0.6}, {P::Up, 850, 900, 0.65}},
         {"long start", "long end"}},
        {"a tap", {{P::Down, 500, 900, 0}, {P::Up, 502, 901, 0.1}}, {}},
        {"a held finger wobbling within the slop",
         {{P::Down, 500, 900, 0}, {P::Move, 515, 910, 0.2}, {P::Tick, 0, 0, 0.45}, {P::Tick, 0, 0, 0.5},
          {P::Up, 505, 905, 1.2}},
         {"long start", "long end"}},
        {"a long tap that then slides away is still only a long tap",
         {{P::Down, 500, 900, 0}, {P::Tick, 0, 0, 0.6}, {P::Move, 800, 900, 0.7}, {P::Up, 900, 900, 0.75}},
         {"long start", "long end"}},
        {"a hold seen only when lifted", {{P::Down, 500, 900, 0}, {P::Up, 500, 900, 0.7}}, {"long start", "long end"}},
        {"moved off the spot, then held: no long tap",
         {{P::Down, 500, 900, 0}, {P::Move, 540, 900, 0.1}, {P::Tick, 0, 0, 0.9}, {P::Up, 540, 900, 1.0}},
         {}},
        {"a second finger is ignored until the first is lifted",
         {{P::Down, 500, 900, 0, 0},
          {P::Down, 100, 100, 0.01, 1},
          {P::Up, 900, 100, 0.1, 1},
          {P::Up, 300, 900, 0.2, 0}},
         {"swipe left"}},
        {"a flick the system took away turns nothing",
         {{P::Down, 500, 900, 0}, {P::Move, 700, 900, 0.1}, {P::Cancel, 0, 0, 0.15}, {P::Up, 750, 900, 0.2}},
         {}},
        {"a long tap the system took away ends",
         {{P::Down, 500, 900, 0}, {P::Tick, 0, 0, 0.6}, {P::Cancel, 0, 0, 0.7}, {P::Down, 500, 900, 0.8},
          {P::Up, 800, 900, 0.9}},
         {"long start", "long end", "swipe right"}},
    };
    // Each track gets a new input and recogniser, so a pointer left down or a long tap in progress
    // cannot leak into the next case.
    for (const Track& track : tracks) EXPECT_EQ(recognise(track.steps), track.expected) << track.what;
}

TEST(GestureRecogniser, ASwipeEndsWhereThePointerWasLifted) {
    qs::Input input;
    qs::GestureRecogniser recogniser(input);
    // Starts without a direction, so the first check can tell a swipe that is still waiting from
    // one delivered inside pointer_up.
    qs::Gesture seen;
    input.SwipeEnd.add(&seen, [&](const qs::Gesture& g) { seen = g; });
    recogniser.pointer_down(0, 500, 900, 0);
    recogniser.pointer_up(0, 650, 910, 0.1);
    EXPECT_EQ(seen.swipe, qs::SwipeDirection::None) << "delivered only with the next frame";
    input.deliver_pending();
    EXPECT_EQ(seen.swipe, qs::SwipeDirection::Right);
    // The gesture carries the point of the lift, (650, 910), and not that of the press, (500,
    // 900).
    EXPECT_EQ(seen.x, 650);
    EXPECT_EQ(seen.y, 910);
}

}  // namespace
