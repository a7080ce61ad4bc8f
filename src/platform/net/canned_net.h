// The net backend of the headless runner and the tests. Implements: answers set beforehand, by link,
// handed over at once or when the caller says so. Does not: touch the network. A link without an
// answer fails, as a download from a host that cannot be reached does.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/net.h"

namespace qs {

class CannedNet : public Net {
public:
    bool answer_at_once = true;  // false: downloads wait for answer_pending()
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
    std::vector<std::string> requested;  // every link asked for, in order

    std::shared_ptr<PictureDownload> download_picture(std::string_view url) override;
    void answer_pending();

private:
    void answer(const std::string& url, PictureDownload& download) const;

    std::vector<std::pair<std::string, std::shared_ptr<PictureDownload>>> pending_;
};

}  // namespace qs
