// System services in the browser: the device language from navigator.language, links opened in a
// new tab (http and https only), the screen kept awake through the Wake Lock API where the browser
// has it, and the debug log on the page's console. A page cannot close itself: a quit is logged.
#pragma once

#include "platform/system/system.h"

namespace qs {

class WebSystem : public System {
public:
    WebSystem();  // sends the debug log to the console from now on
    ~WebSystem() override;

    std::string language() const override;
    void open_url(std::string_view url) override;
    void quit() override;
    void keep_screen_on(bool on) override;
};

}  // namespace qs
