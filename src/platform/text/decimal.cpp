/*
 * Prints with one more digit each time until the text parses back to the same value: 0.25 fails
 * with one digit and returns "0.25" with two.
 */
#include "platform/text/decimal.h"

#include <cstdio>
#include <cstdlib>

namespace qs {
namespace {

template <class Number, class Parse>
std::string shortest(Number value, int most_digits, Parse parse) {
    char text[40];
    for (int digits = 1; digits < most_digits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (parse(text) == value) return text;
    }
    // The last count, 9 for float and 17 for double, needs no check; NaN, unequal to itself, also
    // ends here.
    std::snprintf(text, sizeof text, "%.*g", most_digits, double(value));
    return text;
}

}  // namespace

std::string shortest_decimal(float value) {
    return shortest(value, 9, [](const char* text) { return std::strtof(text, nullptr); });
}

std::string shortest_decimal(double value) {
    return shortest(value, 17, [](const char* text) { return std::strtod(text, nullptr); });
}

}  // namespace qs
