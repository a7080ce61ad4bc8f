// The desktop game: a portrait window on SDL, the scene on SDL's and OpenAL's backends, the store in
// SQLite in the folder SDL gives for the game's preferences. It plays until the window closes, or
// for a set number of frames and then writes the last one as a PNG.
#pragma once

#include <memory>
#include <string>

struct DesktopOptions {
    std::string asset_dir;
    std::string store_path;       // empty: the player's preferences folder
    std::string screenshot_path;  // set: write the last of the `frames` frames as a PNG
    long frames = 0;              // set: play this many frames at 1/60 s each, as fast as they come, and stop
    std::string script_path;      // a runner script fed to the game as it plays
    std::string promo_picture;    // set: the promotion picture's address in place of the build's
    bool vsync = true;
};

// Plays; returns the process exit code. Prints one clear line and returns 1 when there is no display,
// or when another running copy holds the store.
int play_desktop_game(const DesktopOptions& options);
