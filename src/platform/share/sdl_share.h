// The desktop's share backend. Implements: the share call as the text on the clipboard through SDL,
// and a short notice for the window to show. Does not: open a share sheet or reach any Java class;
// every non-empty class name stands for this backend.
#pragma once

#include <string>

#include "platform/share/share.h"

namespace qs {

class SdlShare : public SharePlugin {
public:
    static constexpr double notice_seconds = 3;

    bool reach(std::string_view class_name) override { return !class_name.empty(); }
    void share(std::string_view headline, std::string_view subject, std::string_view text) override;

    // The app's clock in seconds, once a frame before the scene's step: the notice lasts on it.
    void advance(double now) { now_ = now; }
    // The notice to draw now, or none once it has been shown long enough.
    const std::string* notice() const { return now_ < notice_until_ ? &notice_ : nullptr; }

private:
    std::string notice_;
    double now_ = 0;
    double notice_until_ = -1;  // none shown yet
};

}  // namespace qs
