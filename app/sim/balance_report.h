// The balance run's report: from the runner's events of one play-through, the swings and game
// minutes it took to reach each unlock and each collected amount, in a small Markdown table.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

std::string balance_report(const std::vector<nlohmann::json>& events);
