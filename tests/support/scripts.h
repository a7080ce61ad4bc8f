// Script snippets the scenarios share.
#pragma once

#include <string>

// Past the start-up cover, which holds mining off for the first second.
inline const char* past_cover = "wait 1.2\n";

// A phone lying flat past the cover, then `count` one-frame jerks to y = -0.5, `gap` frames apart.
inline std::string jerks(int count, int gap = 7) {
    std::string script = std::string("accel 0 0 -1\n") + past_cover;
    for (int i = 0; i < count; ++i)
        script += "accel 0 -0.5 -1\nframes 1\naccel 0 0 -1\nframes " + std::to_string(gap - 1) + "\n";
    return script;
}

// `count` swipes in `direction`, each followed by time enough for the turn to finish.
inline std::string swipes(const char* direction, int count) {
    std::string script;
    for (int i = 0; i < count; ++i) script += std::string("swipe ") + direction + "\nwait 0.5\n";
    return script;
}
