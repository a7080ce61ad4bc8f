// A colour as four channels from 0 to 1, alpha last; white and opaque by default.
#pragma once

namespace qs {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace qs
