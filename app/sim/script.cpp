/*
 * Turns one line of script text into a checked command, or into an error message in `ParsedLine`.
 * A line is read with a cap on its length, stripped of its comment, split into words and, if its
 * name is in the table of numeric commands, checked for count, form, range and finally frame cost.
 * Nothing here throws on bad input by design or keeps state between calls, so lines can be parsed
 * in any order.
 */
#include "script.h"

#include <charconv>
#include <cmath>
#include <map>

namespace {

// How many numbers follow each command that takes only numbers, and whether they must be whole.
// Any: every number, also nan and inf (a sensor can deliver those, and the game must cope).
enum class Range { Any, Finite, FromZero, AboveZero };

// `whole` is used only together with FromZero or AboveZero, so such a value is finite and between
// 0 and 1e9 once it has passed.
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

// The whole word must be consumed, so "12x" fails, as does "+5", since from_chars takes no plus
// sign. A value too large for a double fails too, even where inf is allowed.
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

    // A name outside the table is no error here: its words are handed on and `numbers` stays
    // empty.
    auto shape = numeric_commands.find(parsed.command.name);
    if (shape == numeric_commands.end()) return parsed;
    const auto& args = parsed.command.words;
    // Checked before the values, so the limits below can index `numbers` without looking at its
    // size.
    if (int(args.size()) != shape->second.count) {
        parsed.error = parsed.command.name + " takes " + std::to_string(shape->second.count) + " number" +
                       (shape->second.count == 1 ? "" : "s");
        return parsed;
    }
    // The first bad word ends the parse. "frames -3" passes the whole-number test and fails the
    // range test with "must be 0 or more: -3".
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
    const auto& numbers = parsed.command.numbers;
    if (parsed.command.name == "dt" && numbers[0] > max_frame_time) {
        parsed.error = "dt takes at most " + std::to_string(int(max_frame_time)) + " second: " + args[0];
    } else if (parsed.command.name == "frames") {
        parsed.error = frames_limit_error("frames", numbers[0]);
    } else if (parsed.command.name == "shake") {
        // The product is the frame count: "shake 20 600000" makes 12,000,000 and is refused,
        // though each number alone is allowed.
        parsed.error = frames_limit_error("shake", numbers[0] * numbers[1]);
    }
    return parsed;
}

// A NaN count fails the comparison and so gets the error as well.
std::string frames_limit_error(std::string_view command, double frames) {
    if (frames <= max_frames_per_line) return {};
    return std::string(command) + " would run more than the " + std::to_string(long(max_frames_per_line)) +
           " frames a line may run";
}

std::string excerpt(std::string_view text) {
    constexpr std::size_t length = 200;
    if (text.size() <= length) return std::string(text);
    // If a three-byte character fills bytes 199 to 201, byte 200 is a continuation byte, so the
    // cut moves back to 199 and the character is left out whole.
    std::size_t cut = length;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // inside a character
    return std::string(text.substr(0, cut)) + "...";
}

std::string line_too_long_error() { return "a line is at most " + std::to_string(max_line_bytes) + " bytes long"; }

// Reads the buffer directly, so the stream's state flags don't stop it. A last line without a
// newline returns true with eofbit already set: loop on the result, not on the stream, or that
// line is lost.
bool read_script_line(std::istream& in, std::string& line, bool& cut) {
    line.clear();
    cut = false;
    std::streambuf* source = in.rdbuf();
    bool any = false;
    for (int c = source->sbumpc(); c != std::char_traits<char>::eof(); c = source->sbumpc()) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < max_line_bytes) {
            line += char(c);
        } else {
            // Keeps consuming up to the newline, so the next call starts at a real line and not in
            // the middle of this one.
            cut = true;
        }
    }
    in.setstate(std::ios::eofbit);
    return any;
}
