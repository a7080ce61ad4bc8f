// quakestone-sim: plays the game's scene headless from a script file or from standard input.
//   quakestone-sim [--store PATH] [--seed N] [--assets DIR] [--promo-picture URL] [SCRIPT]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "runner.h"

namespace {
// Gives 2 for a command line that cannot be used, a script that cannot be read included; 1 is kept
// for a failure while running.
int usage(const char* why) {
    std::cerr << "quakestone-sim: " << why << "\nusage: quakestone-sim [--store PATH] [--seed N] [--assets DIR] [--promo-picture URL] [SCRIPT]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    RunnerOptions options;
    std::string script_path;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--store" && i + 1 < argc) {
            options.store_path = argv[++i];
        } else if (arg == "--assets" && i + 1 < argc) {
            options.asset_dir = argv[++i];
        } else if (arg == "--promo-picture" && i + 1 < argc) {
            options.promo_picture = argv[++i];
        } else if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            options.seed = std::strtoull(argv[++i], &end, 10);
            // The reading must end at the word's end: `12x` stops at `x` and is refused.
            if (*end != '\0') return usage("--seed takes a whole number");
        } else if (!arg.starts_with("--") && script_path.empty()) {
            script_path = arg;
        } else {
            return usage(("unexpected argument " + arg).c_str());
        }
    }

    std::ifstream file;
    if (!script_path.empty()) {
        file.open(script_path);
        if (!file) return usage(("cannot read the script " + script_path).c_str());
    }
    // With no script named, `file` stays unopened and is not read.
    std::istream& in = script_path.empty() ? std::cin : file;
    try {
        Runner runner(std::cout, options);
        runner.run_script(in);
        // Reached at the end of the input, so a run that ends normally closes with the scene's
        // last state, even for an empty script.
        runner.finish();
    } catch (const std::exception& failure) {
        std::cerr << "quakestone-sim: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
