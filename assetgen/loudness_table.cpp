/*
 * Formats the measured clips as a Markdown table, one line per row in the order given. The text is
 * gathered in memory first and written to the file in one go.
 */
#include "loudness_table.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>


void write_loudness_table(const std::filesystem::path& path, const std::vector<LoudnessRow>& rows) {
    std::string text = "# Loudness of every clip\n\n"
                       "Loudness is the loudest 400 ms in LUFS after a 350 Hz high-pass (what a phone's speaker "
                       "plays), the clip padded with silence; true peak in dBTP, of the WAV and of its Ogg copy "
                       "as decoded from its pack; the most the limiter took off, in dB; spectral centroid in Hz.\n\n"
                       "| clip | class | target LUFS | LUFS | dBTP | Ogg dBTP | limiter dB | centroid Hz |\n"
                       "|---|---|---|---|---|---|---|---|\n";
    char line[256];
    for (const LoudnessRow& r : rows) {
        // A row has to fit 255 characters with its newline, as snprintf cuts the rest. The
        // temporary string holding the class name lives until the call returns.
        std::snprintf(line, sizeof line, "| %s | %s | %.1f | %.2f | %.2f | %.2f | %.1f | %.0f |\n",
                      r.clip.c_str(), std::string(r.sound_class->name).c_str(), r.sound_class->target_lufs,
                      r.level.loudness, r.level.true_peak, r.ogg_true_peak, r.level.limited_db,
                      r.centroid);
        text += line;
    }
    std::ofstream file(path, std::ios::binary);
    file << text;
    // A failed open leaves the stream in a failed state too, so it ends here as well.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}
