// The plain text lists the game reads (the sound index, the later pictures' list): lines of words
// parted by blanks, split by hand rather than through the C++ streams, whose locale machinery
// would come into the web build with them.
#pragma once

#include <charconv>
#include <string_view>
#include <vector>

namespace qs {

// The text's lines, without their line ends; none after a last line end.
std::vector<std::string_view> lines_of(std::string_view text);

// The words of a line, as blanks part them.
std::vector<std::string_view> words_of(std::string_view line);

// A whole word as a number, or false (nothing before or after its digits but a minus for a signed one).
template <typename Number> bool number_of(std::string_view word, Number& number) {
    auto [end, failed] = std::from_chars(word.data(), word.data() + word.size(), number);
    return failed == std::errc() && end == word.data() + word.size();
}

}  // namespace qs
