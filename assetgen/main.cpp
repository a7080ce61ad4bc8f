// assetgen OUT_DIR FONT_DIR: paints, synthesises and bakes every asset the game ships into OUT_DIR.
// The same inputs give the same bytes: all randomness comes from Rng streams seeded by asset names.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <vector>

#include "asset_folder.h"
#include "block_painter.h"
#include "block_sounds.h"
#include "catalogue.h"
#include "contact_sheet.h"
#include "crack_painter.h"
#include "effect_painter.h"
#include "effect_sounds.h"
#include "fire_painter.h"
#include "font_baker.h"
#include "font_file.h"
#include "head_painter.h"
#include "loudness_table.h"
#include "moment_painter.h"
#include "moment_sounds.h"
#include "mob_voices.h"
#include "png_writer.h"
#include "sound_packs.h"
#include "sound_levels.h"
#include "sound_measure.h"
#include "tool_painter.h"
#include "ui_painter.h"
#include "web_icon_painter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSpriteScale = 8; // 16 x 16 art to 128 x 128
constexpr const char* kLoudnessTable = "loudness.md";

// Clears what an earlier run wrote, so a renamed asset does not linger.
void clear_previous_output(const fs::path& out) {
    for (const char* dir : {"blocks", "heads", "Initial", "Tarn", "fire", "fx", "scenery", "ui", "sounds", "font", "web"})
        fs::remove_all(out / dir);
    fs::remove(out / "contact_sheet.png");
    fs::remove(out / kLoudnessTable);
}

void paint_pictures(AssetFolder& folder, const FontFile& bold) {
    for (auto name : kBlockNames)
        folder.picture("Blocks", "blocks/" + std::string(name), paint_block(name), kSpriteScale);
    for (auto name : kHeadNames)
        folder.picture("Heads", "heads/" + std::string(name), paint_head(name), kSpriteScale);
    for (auto pack : kTexturePacks)
        for (auto sprite : kToolSpriteNames)
            folder.picture(std::string(pack) + " tools", std::string(pack) + "/Tools/" + std::string(sprite),
                           paint_tool(pack, sprite), kSpriteScale);
    for (const FireFrame& f : paint_fire_frames())
        folder.picture("Fire (play order)", "fire/" + f.name, f.art, kSpriteScale);
    for (const CrackStage& c : paint_crack_stages())
        folder.picture("Cracks", "fx/" + c.name, c.art, kSpriteScale);
    for (const EffectPicture& e : paint_effects())
        folder.picture("Effects", e.name, e.art, e.scale);
    for (const UiPicture& p : paint_ui(bold))
        folder.picture("Interface", "ui/" + p.name, p.art, p.scale);
    for (const EffectPicture& e : paint_moments())
        folder.picture("Moments", e.name, e.art, e.scale);
}

// The web page's own icons, outside the game's folders: the web build puts them beside its page.
void paint_page_icons(const fs::path& out) {
    fs::create_directories(out / "web" / "icons");
    for (const WebIcon& icon : paint_web_icons())
        write_png(out / "web" / "icons" / (icon.name + ".png"), icon.picture);
}

// A clip levelled to its class under its own peak ceiling, which starts at the limit.
struct LevelledClip {
    const NamedClip* named;
    const SoundClass* sound_class;
    double ceiling = kTruePeakLimitDb;
    Clip samples;
    Level level;

    void level_again() {
        samples = named->samples;
        level = level_clip(samples, sound_class->target_lufs, ceiling);
    }
};

// Levels every clip to its class's loudness, packs their Ogg copies and writes the WAV files. An Ogg
// copy can peak higher than its WAV, so a clip whose packed copy comes near the limit is levelled
// again under a ceiling lowered by as much, and the packs written anew; the margin leaves room for
// a decoder that rounds to 16 bits.
void level_and_write(AssetFolder& folder, const std::vector<NamedClip>& clips) {
    constexpr int kRounds = 6;
    constexpr double kMarginDb = 0.1;
    std::vector<LevelledClip> levelled;
    for (const NamedClip& c : clips) {
        const SoundClass* sound_class = sound_class_of(c.path);
        if (!sound_class) throw std::runtime_error("no loudness class for " + c.path);
        levelled.push_back({&c, sound_class});
        try {
            levelled.back().level_again();
        } catch (const std::exception& e) {
            throw std::runtime_error(c.path + ": " + e.what());
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        std::vector<PackedClip> packed;
        for (const LevelledClip& l : levelled) packed.push_back({l.named->path, &l.samples});
        const std::vector<std::vector<float>> decoded = write_sound_packs(folder.root() / "sounds" / "packs", packed);
        std::vector<double> peaks;
        std::string over;
        for (std::size_t i = 0; i < levelled.size(); ++i) {
            peaks.push_back(true_peak_db(decoded[i]));
            if (peaks[i] <= kTruePeakLimitDb - kMarginDb) continue;
            over += " " + levelled[i].named->path;
            levelled[i].ceiling -= peaks[i] - (kTruePeakLimitDb - 2 * kMarginDb);
            levelled[i].level_again();
        }
        if (!over.empty()) {
            if (round + 1 == kRounds) throw std::runtime_error("the Ogg copies stay above the peak limit:" + over);
            continue;
        }
        std::vector<LoudnessRow> rows;
        for (std::size_t i = 0; i < levelled.size(); ++i) {
            const LevelledClip& l = levelled[i];
            folder.clip(l.named->path, l.samples);
            rows.push_back({l.named->path, l.sound_class, l.level, peaks[i], spectral_centroid(l.samples),
                            loudest_100ms_db(l.samples), band_profile(l.samples)});
        }
        write_loudness_table(folder.root() / kLoudnessTable, rows);
        return;
    }
}

void synthesise_sounds(AssetFolder& folder) {
    std::vector<NamedClip> clips = make_block_sounds();
    for (NamedClip& c : make_mob_sounds())
        clips.push_back(std::move(c));
    clips.push_back({"sounds/bow_shot", bow_shot()});
    clips.push_back({"sounds/fire_crackle", fire_crackle_loop()});
    for (NamedClip& c : make_moment_sounds())
        clips.push_back(std::move(c));
    level_and_write(folder, clips);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: assetgen OUT_DIR FONT_DIR\n");
        return 2;
    }
    try {
        const fs::path out = argv[1], font_dir = argv[2];
        const fs::path regular_ttf = font_dir / "DejaVuSans.ttf", bold_ttf = font_dir / "DejaVuSans-Bold.ttf";
        clear_previous_output(out);
        FontFile regular(regular_ttf), bold(bold_ttf);
        AssetFolder folder(out);
        paint_pictures(folder, bold);
        paint_page_icons(out);
        write_png(out / "contact_sheet.png", make_contact_sheet(folder.sheet(), regular, bold));
        synthesise_sounds(folder);
        bake_font_atlas(regular_ttf, bold_ttf, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
