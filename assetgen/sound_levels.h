// Brings a finished clip to its class's loudness on a phone, under the true-peak limit.
#pragma once
#include "synth.h"

#include "sound_classes.h"

// Scales the clip to `target_lufs` of phone loudness; where that would push a peak past `peak_limit_db`
// (dBTP), a look-ahead limiter turns those few milliseconds down instead. Throws if the clip cannot get
// there.
struct Level {
    double loudness, true_peak; // LUFS on a phone, dBTP, as levelled
    double limited_db;          // the most the limiter took off, in dB; 0 where it had nothing to do
};
Level level_clip(Clip& clip, double target_lufs, double peak_limit_db = kTruePeakLimitDb);
