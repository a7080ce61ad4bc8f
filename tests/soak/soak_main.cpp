// The soak: one cycle of scripted play (a runner script, tests/soak/cycle.qs) played over and over in
// the sanitizer build until the game time asked for has passed, on an SQLite store. It fails on any
// error event or error log line, on a scene that holds more after a restart than the same restart of
// the first cycle did, on a cycle whose peak is above the first cycle's, and on a live heap at a
// cycle's end that grows beyond a small allowance once the first cycle has filled the caches. AddressSanitizer, its leak check
// at exit and UndefinedBehaviorSanitizer watch all of it.
//   quakestone-soak CYCLE_FILE [--minutes M] [--assets DIR]
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "runner.h"
#include "script.h"

namespace {

// What the scene holds, from the state line's "scene" part.
struct Held {
    long objects = 0, behaviours = 0, routines = 0, tweens = 0;

    static Held of(const nlohmann::json& state) {
        const auto& scene = state.at("scene");
        return {scene.at("objects"), scene.at("behaviours"), scene.at("routines"), scene.at("tweens")};
    }
    bool above(const Held& limit) const {
        return objects > limit.objects || behaviours > limit.behaviours || routines > limit.routines ||
               tweens > limit.tweens;
    }
    void raise_to(const Held& other) {
        objects = std::max(objects, other.objects);
        behaviours = std::max(behaviours, other.behaviours);
        routines = std::max(routines, other.routines);
        tweens = std::max(tweens, other.tweens);
    }
    std::string text() const {
        return std::to_string(objects) + " objects, " + std::to_string(behaviours) + " behaviours, " +
               std::to_string(routines) + " routines, " + std::to_string(tweens) + " tweens";
    }
};

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "soak: FAILED: " << why << "\n";
    std::exit(1);
}

class Soak {
public:
    Soak(const std::vector<std::string>& cycle, RunnerOptions options) : cycle_(cycle), runner_(out_, options) {}

    void play(double minutes) {
        // The first cycle fills the caches and reserves that last (the store's, the buffers'); from the
        // second on the live heap at a cycle's end must stay where it was, give or take a little.
        const std::size_t heap_allowance = 16 * 1024;
        std::size_t settled_heap = 0;
        for (int number = 1; game_seconds_ < minutes * 60; ++number) {
            peak_ = {};
            restart_ = 0;
            for (const std::string& line : cycle_) run(line);
            run("restart");
            run("dump");
            if (number == 1) first_peak_ = peak_;
            if (peak_.above(first_peak_))
                fail("cycle " + std::to_string(number) + " peaked at " + peak_.text() + ", the first at " +
                     first_peak_.text());
            std::size_t heap = __sanitizer_get_current_allocated_bytes();
            if (number == 2) settled_heap = heap;
            if (number > 2 && heap > settled_heap + heap_allowance)
                fail("the live heap grew from " + std::to_string(settled_heap) + " bytes after cycle 2 to " +
                     std::to_string(heap) + " after cycle " + std::to_string(number));
            std::printf("soak: cycle %d done at %.1f game minutes, %ld frames; peak %s; live heap %zu KiB\n", number,
                        (game_seconds_ + runner_.scene().time()) / 60, frames_ + runner_.scene().frame_count(),
                        peak_.text().c_str(), heap / 1024);
            cycles_ = number;
        }
        game_seconds_ += runner_.scene().time();
        frames_ += runner_.scene().frame_count();
        std::printf("soak: clean: %.1f game minutes in %d cycles, %ld frames, %ld restarts; peak %s; live heap "
                    "after cycle 2 %zu KiB, at the end %zu KiB\n",
                    game_seconds_ / 60, cycles_, frames_, restarts_, first_peak_.text().c_str(), settled_heap / 1024,
                    __sanitizer_get_current_allocated_bytes() / 1024);
    }

private:
    void run(const std::string& line) {
        ++line_number_;
        const bool restart = parse_script_line(line).command.name == "restart";
        if (restart) {
            game_seconds_ += runner_.scene().time();
            frames_ += runner_.scene().frame_count();
        }
        runner_.run_line(line);
        read_events(line);
        if (restart) {
            ++restarts_;
            runner_.run_line("dump");
            check_restart(read_events(line));
        }
    }

    // The events the last line printed; the state lines among them raise the cycle's peak.
    std::vector<nlohmann::json> read_events(const std::string& line) {
        std::vector<nlohmann::json> events;
        for (std::string text; std::getline(out_, text);) {
            nlohmann::json event = nlohmann::json::parse(text);
            const std::string ev = event.at("ev");
            if (ev == "error" || (ev == "log" && event.at("level") == "error"))
                fail("line " + std::to_string(line_number_) + " (" + line + "): " + text);
            if (ev == "state") peak_.raise_to(Held::of(event));
            events.push_back(std::move(event));
        }
        out_.clear();
        out_.str({});
        return events;
    }

    // The scene after the n-th restart of a cycle holds what it held after the n-th of the first.
    void check_restart(const std::vector<nlohmann::json>& events) {
        Held held = Held::of(events.back());
        if (restart_ == after_restarts_.size()) after_restarts_.push_back(held);
        if (held.above(after_restarts_[restart_]))
            fail("restart " + std::to_string(restart_ + 1) + " of cycle " + std::to_string(cycles_ + 1) + " left " +
                 held.text() + ", the first cycle's " + after_restarts_[restart_].text());
        ++restart_;
    }

    const std::vector<std::string>& cycle_;
    std::stringstream out_;
    Runner runner_;
    std::vector<Held> after_restarts_;
    Held peak_, first_peak_;
    std::size_t restart_ = 0;
    double game_seconds_ = 0;
    long frames_ = 0, restarts_ = 0, line_number_ = 0;
    int cycles_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: quakestone-soak CYCLE_FILE [--minutes M] [--assets DIR]\n";
        return 2;
    }
    double minutes = 60;
    RunnerOptions options;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--minutes") minutes = std::atof(argv[i + 1]);
        else if (option == "--assets") options.asset_dir = argv[i + 1];
        else fail("unknown option " + option);
    }
    std::ifstream file(argv[1]);
    if (!file) fail(std::string("cannot read ") + argv[1]);
    std::vector<std::string> cycle;
    for (std::string line; std::getline(file, line);) cycle.push_back(line);

    const auto folder = std::filesystem::temp_directory_path() / ("quakestone-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    options.store_path = (folder / "progress.db").string();
    {
        Soak soak(cycle, options);
        soak.play(minutes);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
