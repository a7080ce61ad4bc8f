// The mix as a phone plays it: every clip at its class's loudness, a break clearly louder than the digs
// of its block, and the materials and mobs apart from each other in colour, by the generator's own
// measures (sound_measure.h) taken again from the files it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "asset_reading.h"
#include "game_names.h"
#include "sound_classes.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = QS_ASSET_DIR;

// The numbered clips sounds/<kind>/<name>_<n>.wav, as the generator wrote them.
std::vector<std::vector<float>> clips_of(const std::string& kind, std::string_view name) {
    std::vector<std::vector<float>> out;
    for (int n = 1;; ++n) {
        fs::path p = kAssets / "sounds" / kind / (std::string(name) + "_" + std::to_string(n) + ".wav");
        if (!fs::exists(p)) return out;
        out.push_back(read_wav(p).floats());
    }
}

// The loudest 100 ms above 400 Hz of the loudest and of the quietest clip of sounds/<kind>/<name>_<n>.
struct AttackRange {
    double loudest = -200, quietest = 200;
};

AttackRange attacks_of(const std::string& kind, std::string_view name) {
    AttackRange r;
    for (const auto& c : clips_of(kind, name)) {
        double a = loudest_100ms_db(c);
        r.loudest = std::max(r.loudest, a), r.quietest = std::min(r.quietest, a);
    }
    return r;
}

BandProfile colour_of(const std::string& kind, std::string_view name) {
    std::vector<BandProfile> profiles;
    for (const auto& c : clips_of(kind, name))
        profiles.push_back(band_profile(c));
    return mean_profile(profiles);
}

// A kill or a break lands when even its quietest clip hits this much harder than the loudest hit or dig.
constexpr double kLandsDb = 2.0;

// Two sounds a player tells apart on a phone differ by this much in their third-octave colour.
constexpr double kApartDb = 3.0;

} // namespace

// Phone loudness of each kind of clip, written down here apart from the generator's classes: a mix turned
// down or up as a whole, its clips still agreeing with each other, fails.
const std::map<std::string, double> kLoudnessByFolder = {
    {"dig", -22}, {"hit", -22}, {"place", -22}, {"bow_shot", -22}, {"pop", -18},
    {"death", -18}, {"ambient", -28}, {"fire_crackle", -30}, {"sting", -19},
};

TEST(Mix, EveryClipPlaysAtItsClassLoudness) {
    int checked = 0;
    for (const std::string& f : files_under(kAssets / "sounds")) {
        fs::path p(f);
        if (p.extension() != ".wav") continue;
        SCOPED_TRACE(f);
        const SoundClass* c = sound_class_of("sounds/" + p.replace_extension().string());
        ASSERT_NE(c, nullptr) << "a clip of no class";
        auto expected = kLoudnessByFolder.find(std::string(c->folder));
        ASSERT_NE(expected, kLoudnessByFolder.end()) << "no loudness written down for " << c->folder;
        EXPECT_NEAR(phone_loudness(read_wav(kAssets / "sounds" / f).floats()), expected->second, 1.0);
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

// The class targets keep their order: the reward above the beat, the background under it.
TEST(Mix, ClassesStandInTheirOrder) {
    auto target = [](std::string_view name) {
        for (const SoundClass& c : kSoundClasses)
            if (c.name == name) return c.target_lufs;
        ADD_FAILURE() << "no class " << name;
        return 0.0;
    };
    EXPECT_EQ(target("hit"), target("dig"));
    EXPECT_EQ(target("place"), target("dig"));
    EXPECT_EQ(target("bow"), target("dig"));
    EXPECT_GE(target("break"), target("dig") + 3);
    EXPECT_GE(target("death"), target("hit") + 3);
    EXPECT_LT(target("ambient"), target("dig"));
    EXPECT_LT(target("crackle"), target("dig"));
    EXPECT_GE(target("sting"), target("dig") + 3);  // an unlock and the win stand out of the mining
}

TEST(Mix, EveryBreakIsLouderThanTheDigsOfItsBlock) {
    for (auto block : kGameBlocks) {
        double loudest_dig = -100, quietest_pop = 100;
        for (const auto& c : clips_of("dig", block))
            loudest_dig = std::max(loudest_dig, phone_loudness(c));
        for (const auto& c : clips_of("pop", block))
            quietest_pop = std::min(quietest_pop, phone_loudness(c));
        EXPECT_GE(quietest_pop, loudest_dig + 3) << block;
    }
}

// One block for each material, and each ore against the cobblestone it sits in.
TEST(Mix, MaterialsAreApartOnAPhone) {
    const char* materials[] = {"stone_cobblestone", "wood_oak",       "grass_clay", "grass_dirt",
                               "grass_gravel",      "grass_sand",     "grass_snow", "stone_ice",
                               "stone_obsidian",    "flintsteel"};
    std::map<std::string, BandProfile> colour;
    for (const char* m : materials)
        colour[m] = colour_of("dig", m);
    for (auto a = colour.begin(); a != colour.end(); ++a)
        for (auto b = std::next(a); b != colour.end(); ++b)
            EXPECT_GE(band_distance(a->second, b->second), kApartDb) << a->first << " and " << b->first;

    const BandProfile cobblestone = colour_of("dig", "stone_cobblestone");
    std::vector<std::pair<std::string, BandProfile>> ores;
    for (auto block : kGameBlocks)
        if (block.starts_with("stone_") && block != "stone_cobblestone" && block != "stone_ice" &&
            block != "stone_obsidian")
            ores.emplace_back(block, colour_of("dig", block));
    ASSERT_EQ(ores.size(), 7u);
    for (size_t i = 0; i < ores.size(); ++i) {
        EXPECT_GE(band_distance(ores[i].second, cobblestone), kApartDb) << ores[i].first << " and cobblestone";
        for (size_t j = i + 1; j < ores.size(); ++j)
            EXPECT_GE(band_distance(ores[i].second, ores[j].second), kApartDb)
                << ores[i].first << " and " << ores[j].first;
    }
}

TEST(Mix, MobsAreApartOnAPhone) {
    std::map<std::string, BandProfile> colour;
    for (auto head : kGameHeads)
        colour[std::string(head)] = colour_of("hit", head);
    for (auto a = colour.begin(); a != colour.end(); ++a)
        for (auto b = std::next(a); b != colour.end(); ++b)
            EXPECT_GE(band_distance(a->second, b->second), kApartDb) << a->first << " and " << b->first;
}

// A kill is not one more hit: it hits harder and has a spectrum of its own.
TEST(Mix, EveryKillLandsAboveTheHitsInAVoiceOfItsOwn) {
    int mobs = 0;
    for (auto head : kGameHeads) {
        if (clips_of("death", head).empty()) continue; // steve does not die
        SCOPED_TRACE(std::string(head));
        EXPECT_GE(attacks_of("death", head).quietest, attacks_of("hit", head).loudest + kLandsDb);
        EXPECT_GE(band_shape_distance(colour_of("death", head), colour_of("hit", head)), kApartDb);
        ++mobs;
    }
    EXPECT_EQ(mobs, 16);
}

TEST(Mix, EveryBreakLandsAboveTheDigsOfItsBlock) {
    for (auto block : kGameBlocks)
        EXPECT_GE(attacks_of("pop", block).quietest, attacks_of("dig", block).loudest + kLandsDb) << block;
}

// The cells of a row of a Markdown table, trimmed; the first is the empty one before the first bar.
std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '|');) {
        size_t from = cell.find_first_not_of(' '), to = cell.find_last_not_of(' ');
        cells.push_back(from == std::string::npos ? "" : cell.substr(from, to - from + 1));
    }
    return cells;
}

// The clips reach their loudness by their own shape: the limiter only trims, as the generator's table
// reports it.
TEST(Mix, TheLimiterOnlyTrims) {
    std::istringstream table(file_bytes(kAssets / "loudness.md"));
    std::string line;
    size_t column = 0;
    int rows = 0;
    while (std::getline(table, line)) {
        std::vector<std::string> cells = cells_of(line);
        if (column == 0) {
            auto at = std::find(cells.begin(), cells.end(), "limiter dB");
            if (at != cells.end()) column = size_t(at - cells.begin());
            continue;
        }
        if (cells.size() <= column || !cells[1].starts_with("sounds/")) {
            if (rows > 0) break; // past the clips
            continue;             // the header's rule
        }
        EXPECT_LE(std::stod(cells[column]), 3.0) << cells[1];
        ++rows;
    }
    EXPECT_GT(rows, 300);
}
