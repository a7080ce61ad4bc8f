// Timed routines: when their steps run, and what stops them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "support/log_capture.h"

namespace {

// Test behaviour whose routines log each resumption as text with the frame number, so one vector
// shows both the order of steps and the frame each ran in.
class Stepper : public qs::Behaviour {
public:
    std::vector<std::string> steps;

    // Never finishes by itself, so it runs until something stops it. The name is taken by value
    // because the coroutine outlives the call: a reference to the caller's temporary would dangle
    // at the second step.
    qs::Routine frames(std::string name) {
        for (int i = 0;; ++i) {
            steps.push_back(name + std::to_string(i) + "@" + std::to_string(scene().frame_count()));
            co_await qs::next_frame();
        }
    }
    qs::Routine after_seconds(double seconds) {
        co_await qs::wait_seconds(seconds);
        steps.push_back("woke@" + std::to_string(scene().frame_count()));
    }
    qs::Routine end_of_frame_then_done() {
        co_await qs::end_of_frame();
        steps.push_back("eof@" + std::to_string(scene().frame_count()));
    }
    qs::Routine failing() {
        // Waiting first makes the throw happen during a later scene step, not inside
        // start_routine.
        co_await qs::next_frame();
        throw std::runtime_error("broken step");
    }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        stepper = &scene.add<Stepper>(scene.create("stepper"));
        scene.load();
        // One step up front puts the scene at frame 1, which is why first steps are recorded as
        // "@1".
        scene.step(0.1);
    }
    qs::Scene scene{qs::Services{}};
    Stepper* stepper = nullptr;
};

TEST_F(Routines, FirstStepRunsInsideStartThenOncePerFrame) {
    stepper->start_routine("tick", stepper->frames("t"));
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"t0@1"}));
    scene.step(0.1);
    scene.step(0.1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"t0@1", "t1@2", "t2@3"}));
}

TEST_F(Routines, SecondsAreGameTimeAndEndOfFrameIsTheSameFrame) {
    stepper->start_routine("sleep", stepper->after_seconds(0.3));
    stepper->start_routine("eof", stepper->end_of_frame_then_done());
    scene.step(0.1);
    scene.step(0.1);
    // Both routines start after frame 1 has ended, so the next end of frame is that of frame 2.
    // The sleeper starts at 0.1 s and is due at 0.4 s, which frame 4 reaches.
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"eof@2"}));
    scene.step(0.1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"eof@2", "woke@4"}));
}

TEST_F(Routines, StopByNameLeavesOthersRunning) {
    stepper->start_routine("a", stepper->frames("a"));
    stepper->start_routine("b", stepper->frames("b"));
    stepper->stop_routine("a");
    scene.step(0.1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"a0@1", "b0@1", "b1@2"}));
    EXPECT_EQ(scene.routines().running(*stepper, "a"), 0);
}

TEST_F(Routines, DeactivatingTheObjectStopsThemDisablingTheBehaviourDoesNot) {
    stepper->start_routine("tick", stepper->frames("t"));
    stepper->set_enabled(false);
    scene.step(0.1);
    // t0 from the start plus t1 from the step taken while disabled.
    EXPECT_EQ(stepper->steps.size(), 2u);
    stepper->object().set_active(false);
    stepper->object().set_active(true);
    scene.step(0.1);
    // Still 2: reactivating the object does not revive the routine.
    EXPECT_EQ(stepper->steps.size(), 2u);
}

TEST_F(Routines, InactiveObjectsCannotStartOneAndAFailingStepIsLogged) {
    LogCapture log;
    stepper->start_routine("bad", stepper->failing());
    scene.step(0.1);
    stepper->object().set_active(false);
    stepper->start_routine("late", stepper->frames("late"));
    // A refused routine does not run even its first step.
    EXPECT_TRUE(stepper->steps.empty());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"error: routine bad failed: broken step",
                                                   "error: routine late not started: stepper is inactive"}));
}

}  // namespace
