// The web's share backend. Implements: the share call as the browser's share sheet
// (navigator.share with the subject as its title and the text), and where the browser has none, the
// text on the clipboard with a short notice on the page. Does not: reach any Java class; every
// non-empty class name stands for this backend.
#pragma once

#include "platform/share/share.h"

namespace qs {

class WebShare : public SharePlugin {
public:
    static constexpr int notice_milliseconds = 3000;

    bool reach(std::string_view class_name) override { return !class_name.empty(); }
    void share(std::string_view headline, std::string_view subject, std::string_view text) override;
};

}  // namespace qs
