// Feeds a runner script to the desktop game as it plays, for screenshots and bug reports: `frames`
// and `wait` hold the script back while the game plays on; `accel`, `swipe`, `longtap`, `press` and `dt` act
// on the game as the runner's do. A line it cannot run is logged and skipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "scene/controls.h"

class ScriptFeeder {
public:
    struct Targets {
        qs::Input* input;
        const Controls* controls;
        std::function<void(bool)> hold_motion;  // true: the script's readings replace the device's
    };

    // Throws std::runtime_error when the file cannot be read.
    ScriptFeeder(const std::string& path, Targets targets);

    // Runs the lines that are due before the coming frame; returns the frame time to use, the
    // script's own where it set one.
    double before_frame(double frame_time);

private:
    void run(const std::string& line);

    Targets targets_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    long frames_to_wait_ = 0;
    double frame_time_ = 0;  // 0: the game's own
};
