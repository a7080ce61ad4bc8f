// The loudness table beside the contact sheet: every clip with its class, target and what it measures,
// and how far each kill stands out from its mob's hits and each break from its block's digs, for
// reviewing the mix without listening clip by clip.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "sound_levels.h"
#include "sound_measure.h"

struct LoudnessRow {
    std::string clip; // game path
    const SoundClass* sound_class;
    Level level;
    double ogg_true_peak, centroid; // dBTP of the Ogg copy as decoded, Hz
    double attack;                  // loudest 100 ms above 400 Hz, dBFS
    BandProfile bands;
};

void write_loudness_table(const std::filesystem::path& path, const std::vector<LoudnessRow>& rows); // throws
