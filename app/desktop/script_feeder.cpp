/*
 * Plays a script a little at a time inside the game's own loop. The constructor reads the whole
 * file into lines, and before_frame, called once ahead of a frame, runs lines until one makes it
 * wait, either by a count of frames or by a drag in progress. run turns one line into calls on the
 * targets, which are the game's input, controls, pointer router and window. The targets are held
 * as plain pointers and callbacks, so they must outlive the feeder.
 */
#include "script_feeder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/system/log.h"
#include "script.h"

ScriptFeeder::ScriptFeeder(const std::string& path, Targets targets) : targets_(std::move(targets)) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the script " + path);
    std::string line;
    for (bool cut = false; read_script_line(file, line, cut);) {
        // A cut line is logged and dropped here, so its beginning cannot run as if it were a whole
        // command.
        if (cut) {
            qs::log_warning("script: " + line_too_long_error() + " (in: " + excerpt(line) + ")");
            continue;
        }
        lines_.push_back(line);
    }
}

// The drag goes first: when its last step lifts the finger, the lines after it run in the same
// call.
double ScriptFeeder::before_frame(double frame_time, double now) {
    if (drag_) step_drag(now);
    while (!drag_ && frames_to_wait_ == 0 && next_ < lines_.size()) run(lines_[next_++], now);
    // The coming frame counts as one of those waited for: "frames 3" leaves 2 after this call and
    // 0 after the third, and the next line runs on the fourth.
    if (frames_to_wait_ > 0) --frames_to_wait_;
    return frame_time_ > 0 ? frame_time_ : frame_time;
}

// A drag moves one step a frame and holds the script until it is lifted.
void ScriptFeeder::step_drag(double now) {
    Drag& drag = *drag_;
    ++drag.done;
    // Worked out from the start point instead of added up, so rounding does not pile up; at the
    // last step the factor is exactly 1.
    glm::vec2 at = drag.from + (drag.to - drag.from) * float(double(drag.done) / double(drag.steps));
    if (drag.done < drag.steps) {
        targets_.pointers->move(0, at, now);
    } else {
        targets_.pointers->up(0, at, now);
        // Ends the life of what `drag` refers to, so it has to come last.
        drag_.reset();
    }
}

void ScriptFeeder::run(const std::string& line, double now) {
    ParsedLine parsed = parse_script_line(line);
    const ScriptCommand& command = parsed.command;
    if (!parsed.error.empty()) {
        qs::log_warning("script: " + parsed.error + " (in: " + excerpt(line) + ")");
        return;
    }
    if (command.name.empty()) return;
    const auto& words = command.words;
    if (command.name == "frames") {
        frames_to_wait_ = long(command.numbers[0]);
    } else if (command.name == "wait") {
        double frame_time = frame_time_ > 0 ? frame_time_ : 1.0 / 60.0;
        // The small subtraction absorbs rounding: 0.5 s at 1/60 s is 30 frames, even if the
        // division lands a hair above 30.
        frames_to_wait_ = long(std::ceil(command.numbers[0] / frame_time - 1e-9));
    } else if (command.name == "dt") {
        frame_time_ = command.numbers[0];
    } else if (command.name == "accel") {
        // Nothing in this class passes false later, so the script's reading stays in force for the
        // rest of the run.
        targets_.hold_motion(true);
        targets_.input->set_acceleration(
            qs::Vec3(float(command.numbers[0]), float(command.numbers[1]), float(command.numbers[2])));
    } else if (command.name == "swipe" && words.size() == 1) {
        qs::SwipeDirection direction = words[0] == "left"    ? qs::SwipeDirection::Left
                                       : words[0] == "right" ? qs::SwipeDirection::Right
                                       : words[0] == "up"    ? qs::SwipeDirection::Up
                                                             : qs::SwipeDirection::Down;
        targets_.input->push_swipe_end({direction});
    } else if (command.name == "longtap" && words.size() == 1 && (words[0] == "start" || words[0] == "end")) {
        words[0] == "start" ? targets_.input->push_long_tap_start({}) : targets_.input->push_long_tap_end({});
    } else if (command.name == "tap") {
        glm::vec2 at(float(command.numbers[0]), float(command.numbers[1]));
        targets_.pointers->down(0, at, now);
        targets_.pointers->up(0, at, now);
    } else if (command.name == "drag" && command.numbers[4] > 0) {
        double frame_time = frame_time_ > 0 ? frame_time_ : 1.0 / 60.0;
        glm::vec2 from(float(command.numbers[0]), float(command.numbers[1]));
        // The cap is applied before the conversion to long, so a huge quotient still fits; the
        // floor of 1 gives even a very short drag a step that lifts it.
        long steps = std::max(1L, long(std::ceil(std::min(command.numbers[4] / frame_time, 1e6) - 1e-9)));
        // Setting drag_ also stops the loop in before_frame; the first move comes with the next
        // frame.
        drag_ = Drag{from, {float(command.numbers[2]), float(command.numbers[3])}, steps};
        targets_.pointers->down(0, from, now);
    } else if (command.name == "screen") {
        targets_.resize(int(command.numbers[0]), int(command.numbers[1]));
    } else if (command.name == "press" && words.size() == 1) {
        if (!targets_.controls->press(words[0])) qs::log_warning("script: no control named " + words[0]);
    } else {
        qs::log_warning("script: the desktop game does not run: " + excerpt(line));
    }
}
