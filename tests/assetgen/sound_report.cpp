// sound_report ASSET_DIR: prints length, peak and spectral centroid of the clips per kind and name,
// the figures a reviewer compares when tuning materials and voices. Not a test; run it by hand.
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
        double min_s = 1e9, max_s = 0, peak = -999, centroid = 0;
    };
    std::map<std::string, Row> rows; // "kind/name", sorted
    const fs::path sounds = fs::path(argv[1]) / "sounds";
    for (const std::string& f : files_under(sounds)) {
        fs::path p(f);
        std::string stem = p.stem().string();
        std::string key =
            (p.has_parent_path() ? p.parent_path().string() + "/" : "") + stem.substr(0, stem.rfind('_'));
        if (!p.has_parent_path()) key = stem;
        Wav w = read_wav(sounds / f);
        Row& r = rows[key];
        ++r.clips;
        r.min_s = std::min(r.min_s, w.seconds());
        r.max_s = std::max(r.max_s, w.seconds());
        r.peak = std::max(r.peak, w.peak_dbfs());
        r.centroid += spectral_centroid(w);
    }
    std::printf("%-28s %5s %13s %9s %12s\n", "clips", "count", "length s", "peak dB", "centroid Hz");
    for (auto& [key, r] : rows)
        std::printf("%-28s %5d %6.3f-%6.3f %9.2f %12.0f\n", key.c_str(), r.clips, r.min_s, r.max_s, r.peak,
                    r.centroid / r.clips);
    return 0;
}
