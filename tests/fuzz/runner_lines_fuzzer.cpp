// Any bytes as a script, every line through the runner on an in-memory store. A line may fail (an
// error event) but nothing may crash or trip a sanitizer. Long runs of frames are skipped, since a
// script may legitimately ask for hours of game time.
//
// Building the scene is nearly all of a fresh runner's cost, so one runner is kept across inputs:
// each input starts from the script's defaults (frame time, reading, seed) on the scene the inputs
// before it left, and every `inputs_per_runner`-th input gets a fresh runner. A finding that does not
// repeat on its own repeats with QS_FUZZ_FRESH_RUNNER=1 set, which gives every input a fresh runner.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "runner.h"
#include "script.h"

namespace {

constexpr double max_frames_per_input = 60;
constexpr int inputs_per_runner = 256;
constexpr std::string_view defaults[] = {"dt 0.016666666666666666", "accel 0 0 -1", "seed 1"};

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

struct KeptRunner {
    std::ostringstream out;
    std::unique_ptr<Runner> runner;
    int inputs = 0;

    Runner& for_next_input() {
        static const bool fresh_each = std::getenv("QS_FUZZ_FRESH_RUNNER") != nullptr;
        if (!runner || fresh_each || ++inputs % inputs_per_runner == 0) {
            runner.reset();
            RunnerOptions options;
            options.asset_dir = "/nonexistent";  // pictures and sounds missing: fast, and a case of its own
            runner = std::make_unique<Runner>(out, options);
        }
        for (std::string_view line : defaults) runner->run_line(line);
        return *runner;
    }
};

}  // namespace

// An input may well leave the kept runner holding more memory than it found, which libFuzzer takes
// for a leak and checks by running the input again, nearly every time. Leaks are still looked for when
// the fuzzer exits, after the kept runner is gone; a -detect_leaks on the command line, coming later,
// still wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static char no_leak_check_each_input[] = "-detect_leaks=0";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, no_leak_check_each_input);
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return -1;
    static KeptRunner kept;
    Runner& runner = kept.for_next_input();
    std::string_view script(reinterpret_cast<const char*>(data), size);
    double frame_time = 1.0 / 60.0, frames = 0;
    while (!script.empty()) {
        std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        double line_frames = frames_of(parse_script_line(line), frame_time);
        if (frames + line_frames > max_frames_per_input) continue;
        frames += line_frames;
        runner.run_line(line);
        if (kept.out.tellp() > (1 << 20)) kept.out.str({});
    }
    kept.out.str({});
    return 0;
}
