// Every clip is in the game's format, of a length that keeps the cadence right, under the true-peak
// limit, silent at its ends; the crackle loops seamlessly; materials keep their character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "asset_reading.h"
#include "game_names.h"
#include "sound_classes.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = QS_ASSET_DIR;

struct LengthRange {
    std::string folder; // under sounds/, "" for the files directly in it
    double min_s, max_s;
};

// Dig clips set the wait between swings (length / divider), so they stay short; the rest may breathe.
const LengthRange kRanges[] = {
    {"dig", 0.2, 0.6},   {"pop", 0.3, 1.0},     {"place", 0.15, 0.5}, {"hit", 0.15, 0.6},
    {"death", 0.5, 2.0}, {"ambient", 0.5, 3.0}, {"", 0.2, 5.0},
};

std::vector<fs::path> clips_in(const std::string& folder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(kAssets / "sounds" / folder))
        if (e.path().extension() == ".wav") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

double mean_of(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x;
    return v.empty() ? 0 : s / double(v.size());
}

// Mean spectral centroid and length of the numbered clips sounds/<kind>/<name>_<n>.wav.
struct Figures {
    double centroid, seconds;
};

Figures figures_of(const std::string& kind, const std::string& name) {
    std::vector<double> c, s;
    for (int n = 1; fs::exists(kAssets / "sounds" / kind / (name + "_" + std::to_string(n) + ".wav")); ++n) {
        Wav w = read_wav(kAssets / "sounds" / kind / (name + "_" + std::to_string(n) + ".wav"));
        c.push_back(spectral_centroid(w));
        s.push_back(w.seconds());
    }
    return {mean_of(c), mean_of(s)};
}

} // namespace

TEST(Sounds, EveryClipHasFormatLengthLevelAndQuietEnds) {
    int checked = 0;
    for (const LengthRange& r : kRanges)
        for (const fs::path& p : clips_in(r.folder)) {
            Wav w = read_wav(p);
            SCOPED_TRACE(p.string());
            EXPECT_EQ(w.format, 1);
            EXPECT_EQ(w.channels, 1);
            EXPECT_EQ(w.sample_rate, 44100);
            EXPECT_EQ(w.bits, 16);
            ASSERT_FALSE(w.samples.empty());
            EXPECT_GE(w.seconds(), r.min_s);
            EXPECT_LE(w.seconds(), r.max_s);
            EXPECT_LE(true_peak_db(w.floats()), kTruePeakLimitDb);
            int clipped = int(std::count_if(w.samples.begin(), w.samples.end(),
                                            [](int s) { return std::abs(s) >= 32767; }));
            EXPECT_EQ(clipped, 0);
            if (p.filename() != "fire_crackle.wav") { // a loop joins its ends instead of fading them
                EXPECT_LE(std::abs(w.samples.front()), 64);
                EXPECT_LE(std::abs(w.samples.back()), 64);
            }
            ++checked;
        }
    EXPECT_GT(checked, 200);
}

double rms_of(const Wav& w) {
    double sum = 0;
    for (int s : w.samples)
        sum += double(s) * s;
    return w.samples.empty() ? 0 : std::sqrt(sum / double(w.samples.size()));
}

// The web bundle's packed Ogg Vorbis copies sound like the WAV files: the same length, level and brightness
// (the encoder's low-pass and noise shaping move the spectral centroid a little, never far), and stay
// under the true-peak limit as decoded.
TEST(Sounds, EveryOggCopyKeepsTheClipsLengthLevelAndBrightness) {
    std::vector<double> centroid_shifts;
    for (const LengthRange& r : kRanges)
        for (const fs::path& p : clips_in(r.folder)) {
            SCOPED_TRACE(p.string());
            Wav wav = read_wav(p);
            Wav ogg = read_packed(p);
            ASSERT_EQ(ogg.channels, 1);
            EXPECT_EQ(ogg.sample_rate, wav.sample_rate);
            EXPECT_EQ(ogg.samples.size(), wav.samples.size());
            EXPECT_NEAR(20 * std::log10(rms_of(ogg) / rms_of(wav)), 0.0, 1.0); // dB: within a just noticeable step
            EXPECT_LE(true_peak_db(ogg.floats()), kTruePeakLimitDb);
            double shift = std::abs(spectral_centroid(ogg) / spectral_centroid(wav) - 1);
            EXPECT_LT(shift, 0.35);
            centroid_shifts.push_back(shift);
        }
    EXPECT_LT(mean_of(centroid_shifts), 0.12);
}

// Looping, the last sample is followed by the first: that step must be no bigger than the steps the
// clip takes anyway, or the loop clicks.
TEST(Sounds, CrackleLoopPointIsSeamless) {
    Wav w = read_wav(kAssets / "sounds" / "fire_crackle.wav");
    ASSERT_GT(w.samples.size(), 44100u);
    std::vector<int> steps;
    for (size_t i = 1; i < w.samples.size(); ++i)
        steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    int typical = steps[steps.size() * 9 / 10];
    EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), typical);
    // The signal must keep going through the loop point, not dip to silence there.
    double edge = 0, all = 0;
    for (size_t i = 0; i < 2205; ++i)
        edge += std::abs(w.samples[i]) + std::abs(w.samples[w.samples.size() - 1 - i]);
    for (int s : w.samples)
        all += std::abs(s);
    EXPECT_GT(edge / 4410, 0.3 * all / double(w.samples.size()));
}

// A break is heavier than a dig: it lasts longer and sits lower.
TEST(Sounds, PopsAreHeavierThanDigs) {
    for (auto b : kGameBlocks) {
        std::string name(b);
        Figures dig = figures_of("dig", name), pop = figures_of("pop", name);
        EXPECT_GT(pop.seconds, dig.seconds * 1.3) << name;
        EXPECT_LT(pop.centroid, dig.centroid) << name;
    }
}

// Brightness orders that make the materials what they are: stone clicks above deep obsidian, ice rings
// above hollow wood, granular gravel and sand hiss above soft snow and dirt.
TEST(Sounds, MaterialsKeepTheirCharacter) {
    struct Brighter {
        const char* bright;
        const char* dark;
    };
    const Brighter pairs[] = {
        {"stone_cobblestone", "stone_obsidian"},
        {"stone_ice", "wood_oak"},
        {"stone_cobblestone", "grass_dirt"},
        {"grass_gravel", "grass_snow"},
        {"grass_sand", "grass_snow"},
        {"grass_gravel", "grass_dirt"},
        {"stone_ice", "stone_cobblestone"},
        {"wood_britch", "wood_dark_oak"},
    };
    for (const Brighter& p : pairs)
        EXPECT_GT(figures_of("dig", p.bright).centroid, figures_of("dig", p.dark).centroid * 1.1)
            << p.bright << " vs " << p.dark;
}

// Each mob a voice of its own: no two mobs' hits share both their brightness and their length.
TEST(Sounds, MobVoicesDifferFromEachOther) {
    std::map<std::string, Figures> hits;
    for (auto h : kGameHeads)
        hits[std::string(h)] = figures_of("hit", std::string(h));
    for (auto a = hits.begin(); a != hits.end(); ++a)
        for (auto b = std::next(a); b != hits.end(); ++b) {
            double dc = std::abs(std::log(a->second.centroid / b->second.centroid));
            double ds = std::abs(std::log(a->second.seconds / b->second.seconds));
            EXPECT_TRUE(dc > 0.08 || ds > 0.08) << a->first << " and " << b->first << " sound alike";
        }
}
