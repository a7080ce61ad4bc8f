// System services the game asks of the device: its language, opening a link, quitting and keeping
// the screen awake. The debug log is in log.h.
#pragma once

#include <string>
#include <string_view>

namespace qs {

class System {
public:
    virtual ~System() = default;
    virtual std::string language() const = 0;           // the device language as a two-letter code: "en", "ru"
    virtual void open_url(std::string_view url) = 0;    // only http and https links are opened
    virtual void quit() = 0;
    virtual void keep_screen_on(bool on) = 0;
};

// Links the game may open: http, https and nothing else.
bool is_openable_url(std::string_view url);

}  // namespace qs
