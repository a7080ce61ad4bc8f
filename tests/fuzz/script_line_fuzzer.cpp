// Any bytes as one script line: the parser answers with a command or an error, and what it accepts
// is what the runner relies on (numbers only for numeric commands, in their range).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ParsedLine parsed = parse_script_line(std::string_view(reinterpret_cast<const char*>(data), size));
    const ScriptCommand& command = parsed.command;
    if (!parsed.error.empty() || command.name.empty()) return 0;
    if (command.name.find_first_of(" \t\r#") != std::string::npos) std::abort();
    bool numeric = command.name == "dt" || command.name == "frames" || command.name == "wait" || command.name == "seed";
    if (numeric && (command.numbers.size() != 1 || !std::isfinite(command.numbers[0]) || command.numbers[0] < 0))
        std::abort();
    if (command.name == "dt" && !(command.numbers[0] > 0)) std::abort();
    if (command.name == "accel" && command.numbers.size() != 3) std::abort();
    if (command.name == "shake" && (command.numbers.size() != 2 || !(command.numbers[0] > 0) || !(command.numbers[1] > 0)))
        std::abort();
    return 0;
}
