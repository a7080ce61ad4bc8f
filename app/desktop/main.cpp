// quakestone: the desktop game.
//   quakestone [--store PATH] [--frames N] [--screenshot FILE --frames N] [--script FILE] [--promo-picture URL] [--no-vsync]
#include <cstdlib>
#include <iostream>
#include <string>

#include "desktop_game.h"

namespace {
// Hands back 2 so that main can end with `return usage(...)`; play_desktop_game's own failures
// give 1.
int usage(const std::string& why) {
    std::cerr << "quakestone: " << why
              << "\nusage: quakestone [--store PATH] [--frames N] [--screenshot FILE --frames N] [--script FILE] [--promo-picture URL] [--no-vsync]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    options.asset_dir = QS_ASSET_DIR;
    // Only an unset variable leaves the built-in folder: one set to nothing replaces it too.
    if (const char* assets = std::getenv("QUAKESTONE_ASSETS")) options.asset_dir = assets;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option in last place has no value to take, so it fails its own branch and ends as an
        // unexpected argument.
        bool has_value = i + 1 < argc;
        if (arg == "--store" && has_value) {
            options.store_path = argv[++i];
        } else if (arg == "--screenshot" && has_value) {
            options.screenshot_path = argv[++i];
        } else if (arg == "--frames" && has_value) {
            char* end = nullptr;
            options.frames = std::strtol(argv[++i], &end, 10);
            // `60x` stops the reading at `x` and is refused; an empty word reads as 0 and is
            // refused too. So 0 frames below can only mean the option was not given.
            if (*end != '\0' || options.frames < 1) return usage("--frames takes a whole number from 1");
        } else if (arg == "--script" && has_value) {
            options.script_path = argv[++i];
        } else if (arg == "--promo-picture" && has_value) {
            options.promo_picture = argv[++i];
        } else if (arg == "--no-vsync") {
            options.vsync = false;
        } else {
            return usage("unexpected argument " + arg);
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (!options.screenshot_path.empty() && options.frames == 0) return usage("--screenshot needs --frames");
    return play_desktop_game(options);
}
