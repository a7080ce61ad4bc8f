#include "script.h"

#include <charconv>
#include <cmath>
#include <map>

namespace {

// How many numbers follow each command that takes only numbers, and whether they must be whole.
// Any: every number, also nan and inf (a sensor can deliver those, and the game must cope).
enum class Range { Any, Finite, FromZero, AboveZero };

struct NumericShape {
    int count;
    bool whole;
    Range range;
};

const std::map<std::string, NumericShape, std::less<>> numeric_commands = {
    {"dt", {1, false, Range::AboveZero}}, {"accel", {3, false, Range::Any}},
    {"frames", {1, true, Range::FromZero}}, {"wait", {1, false, Range::FromZero}},
    {"seed", {1, true, Range::FromZero}}, {"shake", {2, true, Range::AboveZero}},
    {"tap", {2, false, Range::Finite}}, {"drag", {5, false, Range::Finite}},
    {"screen", {2, true, Range::AboveZero}},
};

std::vector<std::string> split_words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        if (end > at) words.emplace_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

bool parse_number(const std::string& word, double& value) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

ParsedLine parse_script_line(std::string_view line) {
    ParsedLine parsed;
    if (std::size_t comment = line.find('#'); comment != std::string_view::npos) line = line.substr(0, comment);
    std::vector<std::string> words = split_words(line);
    if (words.empty()) return parsed;
    parsed.command.name = words.front();
    parsed.command.words.assign(words.begin() + 1, words.end());

    auto shape = numeric_commands.find(parsed.command.name);
    if (shape == numeric_commands.end()) return parsed;
    const auto& args = parsed.command.words;
    if (int(args.size()) != shape->second.count) {
        parsed.error = parsed.command.name + " takes " + std::to_string(shape->second.count) + " number" +
                       (shape->second.count == 1 ? "" : "s");
        return parsed;
    }
    for (const std::string& word : args) {
        double value = 0;
        const NumericShape& want = shape->second;
        if (!parse_number(word, value) || (want.range != Range::Any && !std::isfinite(value))) {
            parsed.error = "not a " + std::string(want.range == Range::Any ? "" : "finite ") + "number: " + word;
            return parsed;
        }
        if (want.whole && (value != std::floor(value) || value > 1e9)) {
            parsed.error = "not a whole number up to 1e9: " + word;
            return parsed;
        }
        if ((want.range == Range::FromZero && value < 0) || (want.range == Range::AboveZero && !(value > 0))) {
            parsed.error = std::string("must be ") + (want.range == Range::FromZero ? "0 or more" : "above 0") +
                           ": " + word;
            return parsed;
        }
        parsed.command.numbers.push_back(value);
    }
    return parsed;
}
