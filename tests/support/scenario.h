// A scenario: the headless runner in-process with an in-memory (or given) store, fed script text,
// its JSON Lines read back as events to look at.
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runner.h"

class Scenario {
public:
    explicit Scenario(RunnerOptions options = {});

    // Runs every line of `script`; returns the events those lines printed.
    std::vector<nlohmann::json> run(std::string_view script);
    std::vector<nlohmann::json> run_file(const std::string& name);  // a file under tests/scenarios
    nlohmann::json dump();  // the state line
    // Every event so far (or only those named `ev`), also those of calls made outside `run`.
    std::vector<nlohmann::json> events(std::string_view ev = {});

    Runner& runner() { return runner_; }

private:
    std::vector<nlohmann::json> take_new();

    std::stringstream out_;
    Runner runner_;
    std::vector<nlohmann::json> all_;
};

std::vector<nlohmann::json> only(const std::vector<nlohmann::json>& events, std::string_view ev);
// The text member `key` of every event named `ev`, in order.
std::vector<std::string> texts_of(const std::vector<nlohmann::json>& events, std::string_view ev, std::string_view key);
