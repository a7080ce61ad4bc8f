// The runner's script language, one command a line; `#` starts a comment. Parsing only: the
// runner decides what a command does.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

struct ScriptCommand {
    std::string name;               // "dt", "accel", "frames", ... ; empty for a blank line
    std::vector<std::string> words; // the words after the name, as written
    std::vector<double> numbers;    // the numeric arguments, where the command takes numbers
};

struct ParsedLine {
    ScriptCommand command;
    std::string error;  // empty when the line is understood
};

// What one line may ask for, so that no line can keep the runner busy for minutes: a frame time of at
// most a second (no frame a player sees is longer), and at most ten million frames (a few seconds of
// running, two days of game time) for each `frames`, `wait` or `shake`.
constexpr double max_frame_time = 1.0;
constexpr double max_frames_per_line = 10'000'000;

ParsedLine parse_script_line(std::string_view line);

// The error of a line that would run `frames` frames, or empty when that is within the limit.
std::string frames_limit_error(std::string_view command, double frames);

// The first 200 characters of `text` (cut at a character's start), with "..." when it was longer:
// what an error quotes of a line, so a huge line costs no huge output.
std::string excerpt(std::string_view text);

// The longest line kept of a script read from outside: a longer one is refused, only its start
// kept, so a line of any length costs no more memory than this.
constexpr std::size_t max_line_bytes = 64 * 1024;

// What a line longer than that is refused with.
std::string line_too_long_error();

// Reads the next line of `in` into `line`, without its newline, keeping at most max_line_bytes of it
// and skipping the rest; `cut` says whether anything was skipped. False once nothing is left.
bool read_script_line(std::istream& in, std::string& line, bool& cut);
