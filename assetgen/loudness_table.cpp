/*
 * Turns the measured rows into one Markdown text and writes it to disk. The first table prints the
 * rows in the order given. The rows are then grouped by folder and name, and two further tables
 * set the kills against the hits and the breaks against the digs. Each group keeps just its attack
 * extremes and its band profiles, which is all the comparisons need. The text is built whole in
 * memory before the file is opened.
 */
#include "loudness_table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

// The clips of one name in one folder: "sounds/hit/zombie_2" is the second of hit / zombie.
struct Group {
    // The starting values are swapped over on purpose: the first attack between -200 and 200 dB
    // replaces both.
    double loudest_attack = -200, quietest_attack = 200;
    std::vector<BandProfile> bands;
};
using Groups = std::map<std::string, Group>; // by name

std::map<std::string, Groups> groups_by_folder(const std::vector<LoudnessRow>& rows) {
    std::map<std::string, Groups> out;
    for (const LoudnessRow& r : rows) {
        // For "sounds/hit/zombie_2" folder_at is 7 and name_at is 11, giving folder "hit" and name
        // "zombie". With no second slash, find returns npos and adding 1 wraps it to 0, which the
        // next line tests.
        const size_t folder_at = r.clip.find('/') + 1, name_at = r.clip.find('/', folder_at) + 1;
        if (name_at == 0) continue; // the single clips have no siblings to compare with
        // Cutting at the last underscore drops just the final suffix, so a name may contain
        // underscores itself.
        Group& g = out[r.clip.substr(folder_at, name_at - 1 - folder_at)]
                      [r.clip.substr(name_at, r.clip.rfind('_') - name_at)];
        g.loudest_attack = std::max(g.loudest_attack, r.attack);
        g.quietest_attack = std::min(g.quietest_attack, r.attack);
        g.bands.push_back(r.bands);
    }
    return out;
}

// The quietest of the louder kind against the loudest of the everyday one, name by name.
std::string margins(const Groups& louder, const Groups& everyday, const char* heading, bool with_shape) {
    std::string text = heading;
    // The separator's column count has to match the heading the caller passes: five with the shape
    // column, four without.
    text += with_shape ? "|---|---|---|---|---|\n" : "|---|---|---|---|\n";
    char line[256];
    for (const auto& [name, l] : louder) {
        auto e = everyday.find(name);
        // A name found on one side only has nothing to be compared with and gets no row.
        if (e == everyday.end()) continue;
        // This is the worst case: hits at -20 and -17 against kills at -12 and -9 give -12 - (-17)
        // = 5 dB. A negative margin means the two ranges overlap.
        const double margin = l.quietest_attack - e->second.loudest_attack;
        if (with_shape)
            std::snprintf(line, sizeof line, "| %s | %.1f | %.1f | %.1f | %.1f |\n", name.c_str(),
                          e->second.loudest_attack, l.quietest_attack, margin,
                          band_shape_distance(mean_profile(l.bands), mean_profile(e->second.bands)));
        else
            std::snprintf(line, sizeof line, "| %s | %.1f | %.1f | %.1f |\n", name.c_str(),
                          e->second.loudest_attack, l.quietest_attack, margin);
        text += line;
    }
    return text;
}

} // namespace

void write_loudness_table(const std::filesystem::path& path, const std::vector<LoudnessRow>& rows) {
    std::string text = "# Loudness of every clip\n\n"
                       "Loudness is the loudest 400 ms in LUFS after a 350 Hz high-pass (what a phone's speaker "
                       "plays), the clip padded with silence; true peak in dBTP, of the WAV and of its Ogg copy "
                       "as decoded from its pack; the most the limiter took off, in dB; spectral centroid in Hz; "
                       "attack, the loudest 100 ms after a 400 Hz high-pass, RMS in dBFS.\n\n"
                       "| clip | class | target LUFS | LUFS | dBTP | Ogg dBTP | limiter dB | centroid Hz | attack dBFS |\n"
                       "|---|---|---|---|---|---|---|---|---|\n";
    char line[256];
    for (const LoudnessRow& r : rows) {
        // Every row needs a non-null sound_class, as it is dereferenced here.
        std::snprintf(line, sizeof line, "| %s | %s | %.1f | %.2f | %.2f | %.2f | %.1f | %.0f | %.1f |\n",
                      r.clip.c_str(), std::string(r.sound_class->name).c_str(), r.sound_class->target_lufs,
                      r.level.loudness, r.level.true_peak, r.ogg_true_peak, r.level.limited_db, r.centroid,
                      r.attack);
        text += line;
    }
    const auto folders = groups_by_folder(rows);
    auto folder = [&folders](const std::string& name) {
        auto f = folders.find(name);
        // An absent folder yields an empty map, so its table is left with a heading and no rows.
        return f == folders.end() ? Groups{} : f->second;
    };
    text += margins(folder("death"), folder("hit"),
                    "\n## Kills over hits\n\nThe attack of the loudest hit and of the quietest kill of each mob, "
                    "the kill's margin over the hits, and how far apart their band shapes are (third-octave "
                    "band levels 400 Hz - 12.5 kHz, each relative to its own mean, RMS difference), in dB.\n\n"
                    "| mob | hit attack | kill attack | margin | shape apart |\n",
                    true);
    text += margins(folder("pop"), folder("dig"),
                    "\n## Breaks over digs\n\nThe attack of the loudest dig and of the quietest break of each "
                    "block, and the break's margin over the digs, in dB.\n\n"
                    "| block | dig attack | break attack | margin |\n",
                    false);
    std::ofstream file(path, std::ios::binary);
    file << text;
    // A failed open also leaves the stream in a failed state, so this check covers it too.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}
