// Feeds a runner script to the desktop game as it plays, for screenshots and bug reports: `frames`
// and `wait` hold the script back while the game plays on; `accel`, `swipe`, `longtap`, `press`, `dt`,
// `tap`, `drag` and `screen` act on the game as the runner's do (the pointer's through the game's own
// pointer path, `screen` by resizing the window). A line it cannot run, or one too long, is logged by
// its start and skipped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input.h"
#include "scene/controls.h"
#include "scene/pointer_router.h"

class ScriptFeeder {
public:
    struct Targets {
        qs::Input* input;
        const Controls* controls;
        std::function<void(bool)> hold_motion;  // true: the script's readings replace the device's
        PointerRouter* pointers;
        std::function<void(int width, int height)> resize;
    };

    // Throws std::runtime_error when the file cannot be read.
    ScriptFeeder(const std::string& path, Targets targets);

    // Runs the lines that are due before the coming frame, `now` on the pointer's clock; returns the
    // frame time to use, the script's own where it set one.
    double before_frame(double frame_time, double now);

private:
    struct Drag {
        glm::vec2 from, to;
        long steps, done = 0;
    };

    void run(const std::string& line, double now);
    void step_drag(double now);

    Targets targets_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    long frames_to_wait_ = 0;
    double frame_time_ = 0;  // 0: the game's own
    std::optional<Drag> drag_;
};
