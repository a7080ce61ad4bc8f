// The system backend of the headless runner and the tests: it opens nothing and quits nothing, it
// records what was asked so a scenario can see it. The language is whatever the caller sets.
#pragma once

#include <functional>
#include <string>

#include "platform/system/system.h"

namespace qs {

class RecordedSystem : public System {
public:
    std::function<void(std::string_view url)> on_open_url;
    std::function<void()> on_quit;

    std::string device_language = "en";
    bool screen_kept_on = false;
    int quit_requests = 0;

    std::string language() const override { return device_language; }
    void open_url(std::string_view url) override;
    void quit() override;
    void keep_screen_on(bool on) override { screen_kept_on = on; }
};

}  // namespace qs
