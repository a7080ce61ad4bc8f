/*
 * Feeds script text to a runner that prints JSON Lines into a stream, then parses what it printed
 * into events. Each batch is drained from the stream once, appended to the full history and
 * returned. The free functions pick events out of such a list by name.
 */
#include "support/scenario.h"

#include <fstream>
#include <stdexcept>

// Drains what the runner printed while starting, so the first `run` returns only its own events;
// `all_` keeps the start-up ones.
Scenario::Scenario(RunnerOptions options) : runner_(out_, std::move(options)) { take_new(); }

std::vector<nlohmann::json> Scenario::take_new() {
    std::vector<nlohmann::json> fresh;
    for (std::string line; std::getline(out_, line);) fresh.push_back(nlohmann::json::parse(line));
    // Reading to the end sets the stream's fail bit; until it is cleared, later output would be
    // lost.
    out_.clear();
    all_.insert(all_.end(), fresh.begin(), fresh.end());
    return fresh;
}

std::vector<nlohmann::json> Scenario::run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    runner_.run_script(lines);
    return take_new();
}

std::vector<nlohmann::json> Scenario::run_file(const std::string& name) {
    std::ifstream file(std::string(QS_SCENARIO_DIR) + "/" + name);
    if (!file) throw std::runtime_error("no scenario " + name);
    std::stringstream text;
    text << file.rdbuf();
    return run(text.str());
}

nlohmann::json Scenario::dump() { return only(run("dump"), "state").at(0); }

std::vector<nlohmann::json> Scenario::events(std::string_view ev) {
    take_new();
    return ev.empty() ? all_ : only(all_, ev);
}

std::vector<nlohmann::json> only(const std::vector<nlohmann::json>& events, std::string_view ev) {
    std::vector<nlohmann::json> kept;
    for (const auto& event : events)
        if (event["ev"] == ev) kept.push_back(event);
    return kept;
}

std::vector<std::string> texts_of(const std::vector<nlohmann::json>& events, std::string_view ev,
                                  std::string_view key) {
    std::vector<std::string> texts;
    for (const auto& event : only(events, ev)) texts.push_back(event[std::string(key)]);
    return texts;
}
