// The web's keeper of the house ads' consent answer: one entry of localStorage under a key of the
// SDK's own, apart from the game's "quakestone." entries, so clearing the game's store keeps it.
#pragma once

#include "platform/ads/consent_keeper.h"

namespace qs {

class LocalStorageConsentKeeper : public ConsentKeeper {
public:
    static constexpr const char* key = "quakestone-house-ads.consent";

    std::optional<std::string> read() const override;
    std::string write(const std::string& answer) override;
    std::string where() const override { return std::string("localStorage ") + key; }
};

}  // namespace qs
