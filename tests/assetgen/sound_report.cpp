// sound_report ASSET_DIR: prints length, phone loudness, true peak, attack and spectral centroid of the clips per
// kind and name, the figures a reviewer compares when tuning materials and voices. Not a test; run it by hand.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "asset_reading.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_report ASSET_DIR\n");
        return 2;
    }
    struct Row {
        int clips = 0;
        double min_s = 1e9, max_s = 0, loudness = 0, true_peak = -999, attack = 0, centroid = 0;
    };
    std::map<std::string, Row> rows; // "kind/name", sorted
    const fs::path sounds = fs::path(argv[1]) / "sounds";
    for (const std::string& f : files_under(sounds)) {
        fs::path p(f);
        if (p.extension() != ".wav") continue;
        std::string stem = p.stem().string();
        std::string key =
            (p.has_parent_path() ? p.parent_path().string() + "/" : "") + stem.substr(0, stem.rfind('_'));
        if (!p.has_parent_path()) key = stem;
        std::vector<float> clip = read_wav(sounds / f).floats();
        Row& r = rows[key];
        ++r.clips;
        double seconds = double(clip.size()) / 44100;
        r.min_s = std::min(r.min_s, seconds);
        r.max_s = std::max(r.max_s, seconds);
        r.loudness += phone_loudness(clip);
        r.true_peak = std::max(r.true_peak, true_peak_db(clip));
        r.attack += loudest_100ms_db(clip);
        r.centroid += spectral_centroid(clip);
    }
    std::printf("%-28s %5s %13s %10s %8s %12s %12s\n", "clips", "count", "length s", "LUFS phone", "dBTP",
                "attack dBFS", "centroid Hz");
    for (auto& [key, r] : rows)
        std::printf("%-28s %5d %6.3f-%6.3f %10.1f %8.2f %12.1f %12.0f\n", key.c_str(), r.clips, r.min_s, r.max_s,
                    r.loudness / r.clips, r.true_peak, r.attack / r.clips, r.centroid / r.clips);
    return 0;
}
