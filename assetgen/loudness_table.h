// The loudness table beside the contact sheet: every clip with its class, target and what it measures,
// for reviewing the mix without listening clip by clip.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "sound_levels.h"

struct LoudnessRow {
    std::string clip; // game path
    const SoundClass* sound_class;
    Level level;
    double ogg_true_peak, centroid; // dBTP of the Ogg copy as decoded, Hz
};

void write_loudness_table(const std::filesystem::path& path, const std::vector<LoudnessRow>& rows); // throws
