// The share backend of the headless runner and the tests. Implements: reaching the one class name it
// is told to have and recording every share call. Does not: show anything or share anywhere.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/share/share.h"

namespace qs {

class RecordedShare : public SharePlugin {
public:
    struct Call {
        std::string headline, subject, text;
    };

    std::string available_class;  // empty: any non-empty class name is reachable
    std::function<void(const Call&)> on_share;  // every call, as it is made; nothing is kept

    bool reach(std::string_view class_name) override;
    void share(std::string_view headline, std::string_view subject, std::string_view text) override;
};

}  // namespace qs
