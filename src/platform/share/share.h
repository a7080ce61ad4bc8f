// The share kind: the device's share plug-in, a class reached by its fully qualified name with one
// static call, "share" (headline, subject, text), that offers the text to the share sheet.
#pragma once

#include <string_view>

namespace qs {

class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    // Whether the plug-in class of that name can be reached on this device.
    virtual bool reach(std::string_view class_name) = 0;
    // The plug-in's "share" call. Returns nothing the game reads.
    virtual void share(std::string_view headline, std::string_view subject, std::string_view text) = 0;
};

}  // namespace qs
