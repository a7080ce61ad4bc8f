// Brings a finished clip to its class's loudness on a phone, under the true-peak limit.
#pragma once
#include "synth.h"

// Scales the clip to `target_lufs` of phone loudness; where that would push a peak past the limit, a
// look-ahead limiter turns those few milliseconds down instead. Throws if the clip cannot get there.
struct Level {
    double loudness, true_peak; // LUFS on a phone, dBTP, as levelled
};
Level level_clip(Clip& clip, double target_lufs);
