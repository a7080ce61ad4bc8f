// The pointer router with two controls side by side: a control acts only for a finger lifted over
// the control it went down on, without having wandered off on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/gesture_recogniser.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/render/viewport.h"
#include "scene/controls.h"
#include "scene/pointer_router.h"

namespace {

struct Step {
    enum Kind { down, move, up } kind;
    glm::vec2 at;
};

struct FingerCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> pressed;
};

class FingerOnControls : public ::testing::TestWithParam<FingerCase> {};

// "left" spans x 100..300 and "right" 300..500, both y 100..300.
TEST_P(FingerOnControls, PressesOnlyWhatItWentDownOnAndStayedOn) {
    qs::DrawList list;
    list.begin(qs::Viewport::fit(1080, 1920));
    list.control_box("left", {200, 200}, {200, 200});
    list.control_box("right", {400, 200}, {200, 200});
    std::vector<std::string> pressed;
    Controls controls;
    controls.bind("left", [&pressed] { pressed.push_back("left"); });
    controls.bind("right", [&pressed] { pressed.push_back("right"); });
    qs::Input input;
    qs::GestureRecogniser gestures(input);
    PointerRouter router(list, controls, gestures);
    double time = 0;
    for (const Step& step : GetParam().steps) {
        time += 0.05;
        if (step.kind == Step::down) router.down(0, step.at, time);
        if (step.kind == Step::move) router.move(0, step.at, time);
        if (step.kind == Step::up) router.up(0, step.at, time);
    }
    EXPECT_EQ(pressed, GetParam().pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FingerOnControls,
    ::testing::Values(
        FingerCase{"lifted_where_it_went_down", {{Step::down, {200, 200}}, {Step::up, {205, 203}}}, {"left"}},
        // Within the slop of where it went down, but over the other control.
        FingerCase{"lifted_over_the_neighbour",
                   {{Step::down, {295, 200}}, {Step::move, {305, 200}}, {Step::up, {305, 200}}},
                   {}},
        FingerCase{"lifted_over_the_neighbour_far_off", {{Step::down, {200, 200}}, {Step::up, {420, 200}}}, {}},
        // Dragged off (a swipe begun) and back before the finger is lifted.
        FingerCase{"dragged_off_and_back",
                   {{Step::down, {200, 200}}, {Step::move, {200, 600}}, {Step::move, {200, 210}}, {Step::up, {200, 200}}},
                   {}},
        FingerCase{"dragged_onto_the_neighbour_and_back",
                   {{Step::down, {200, 200}}, {Step::move, {400, 200}}, {Step::move, {202, 200}}, {Step::up, {200, 200}}},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
