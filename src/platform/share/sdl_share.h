// The desktop's share backend. Implements: the share call as the text on the clipboard through SDL,
// and a short notice for the window to show. Does not: open a share sheet or reach any Java class;
// every non-empty class name stands for this backend.
#pragma once

#include <cstdint>
#include <string>

#include "platform/share/share.h"

namespace qs {

class SdlShare : public SharePlugin {
public:
    static constexpr uint64_t notice_milliseconds = 3000;

    bool reach(std::string_view class_name) override { return !class_name.empty(); }
    void share(std::string_view headline, std::string_view subject, std::string_view text) override;

    // The notice to draw now, or none once it has been shown long enough.
    const std::string* notice() const;

private:
    std::string notice_;
    uint64_t notice_until_ = 0;  // SDL ticks
};

}  // namespace qs
