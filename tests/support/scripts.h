// Script snippets the scenarios share.
#pragma once

#include <string>

// A phone lying flat, then `count` one-frame jerks to y = -0.5, `gap` frames apart.
inline std::string jerks(int count, int gap = 7) {
    std::string script = "accel 0 0 -1\nframes 30\n";
    for (int i = 0; i < count; ++i)
        script += "accel 0 -0.5 -1\nframes 1\naccel 0 0 -1\nframes " + std::to_string(gap - 1) + "\n";
    return script;
}
