// Numbers as the shortest decimal text that reads back as the same value, on both standard
// libraries (libc++ 14 of the web build has no floating-point to_chars).
#pragma once

#include <string>

namespace qs {

std::string shortest_decimal(float value);
std::string shortest_decimal(double value);

}  // namespace qs
