// System services on SDL: the device language from the preferred locales, links through the
// desktop's opener (http and https only), the screen saver held off, and a quit request that the
// frame loop reads. No store of its own: the app keeps progress in SQLite.
#pragma once

#include "platform/system/system.h"

namespace qs {

class SdlSystem : public System {
public:
    std::string language() const override;
    void open_url(std::string_view url) override;
    void quit() override { quit_requested_ = true; }
    void keep_screen_on(bool on) override;

    bool quit_requested() const { return quit_requested_; }

private:
    bool quit_requested_ = false;
};

}  // namespace qs
