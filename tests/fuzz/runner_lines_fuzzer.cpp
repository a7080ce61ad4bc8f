// Any bytes as a script: every line through a fresh runner on an in-memory store. A line may fail
// (an error event) but nothing may crash or trip a sanitizer. Long runs of frames are skipped, since
// a script may legitimately ask for hours of game time.
#include <cstdint>
#include <sstream>
#include <string_view>

#include "runner.h"
#include "script.h"

namespace {

constexpr double max_frames_per_input = 2000;

// The frames a line would run, given the frame time so far (which it may change).
double frames_of(const ParsedLine& parsed, double& frame_time) {
    const ScriptCommand& command = parsed.command;
    if (!parsed.error.empty()) return 0;
    if (command.name == "dt") frame_time = command.numbers[0];
    if (command.name == "frames") return command.numbers[0];
    if (command.name == "wait") return command.numbers[0] / frame_time;
    if (command.name == "shake") return command.numbers[0] * command.numbers[1];
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return -1;
    std::string_view script(reinterpret_cast<const char*>(data), size);
    std::ostringstream out;
    RunnerOptions options;
    options.asset_dir = "/nonexistent";  // pictures and sounds missing: fast, and a case of its own
    Runner runner(out, options);
    double frame_time = 1.0 / 60.0, frames = 0;
    while (!script.empty()) {
        std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        double line_frames = frames_of(parse_script_line(line), frame_time);
        if (frames + line_frames > max_frames_per_input) continue;
        frames += line_frames;
        runner.run_line(line);
        if (out.tellp() > (1 << 20)) out.str({});
    }
    runner.finish();
    return 0;
}
