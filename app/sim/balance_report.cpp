/*
 * Makes the Markdown report in one pass over the events, in the order given. The swing count and
 * the latest time run along with the pass, so each unlock or collect row shows the totals reached
 * by then. Events out of order would therefore give wrong rows. The text is put together at the
 * end from the two sets of rows and a closing line.
 */
#include "balance_report.h"

#include <cstdio>

namespace {

// Seconds become minutes here, so 90 prints as 1.50. Text beyond the buffer is cut off by
// snprintf.
std::string row(const std::string& what, long swings, double seconds) {
    char line[160];
    std::snprintf(line, sizeof line, "| %s | %ld | %.2f |\n", what.c_str(), swings, seconds / 60);
    return line;
}

}  // namespace

std::string balance_report(const std::vector<nlohmann::json>& events) {
    std::string unlocks, collected;
    long swings = 0;
    double seconds = 0;
    bool won = false;
    for (const auto& event : events) {
        // An event without a time keeps the time of the one before.
        seconds = event.value("t", seconds);
        const std::string ev = event.value("ev", "");
        if (ev == "swing") ++swings;
        if (ev == "unlock") {
            const std::string tool = event["tool"];
            unlocks += row(tool, swings, seconds);
            // Unlocking the bow is what counts as winning, and later unlocks do not undo it.
            won = won || tool == "bow";
        }
        if (ev == "collect")
            collected += row(event["key"].get<std::string>() + " " + std::to_string(event["count"].get<int>()), swings,
                             seconds);
    }
    char total[96];
    std::snprintf(total, sizeof total, "\n%s after %ld swings, %.2f game minutes.\n", won ? "Won" : "Not won", swings,
                  seconds / 60);
    return "# Balance run\n\nSwings and game minutes from a fresh store, as the scenario plays.\n\n"
           "## Unlocks\n\n| tool | swings | minutes |\n|---|---|---|\n" +
           (unlocks.empty() ? std::string("| (none) | | |\n") : unlocks) +
           "\n## Collected\n\n| unit | swings | minutes |\n|---|---|---|\n" + collected + total;
}
