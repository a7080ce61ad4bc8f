// The runner's script language, one command a line; `#` starts a comment. Parsing only: the
// runner decides what a command does.
#pragma once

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

ParsedLine parse_script_line(std::string_view line);
