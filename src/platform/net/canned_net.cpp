/*
 * Answers picture requests from the pictures map on the caller's own thread, either inside
 * download_picture() or, when answer_at_once is false, for all waiting downloads in
 * answer_pending().
 */
#include "platform/net/canned_net.h"

namespace qs {

std::shared_ptr<PictureDownload> CannedNet::download_picture(std::string_view url) {
    requested.emplace_back(url);
    auto download = std::make_shared<PictureDownload>();
    if (answer_at_once) {
        answer(requested.back(), *download);
    } else {
        // The caller holds this same download, so a later answer reaches it.
        pending_.emplace_back(requested.back(), download);
    }
    return download;
}

void CannedNet::answer_pending() {
    for (auto& [url, download] : pending_) answer(url, *download);
    pending_.clear();
}

void CannedNet::answer(const std::string& url, PictureDownload& download) const {
    auto found = pictures.find(url);
    if (found == pictures.end()) {
        download.finish(nullptr, "cannot reach " + url);
    } else {
        download.finish(found->second, {});
    }
}

}  // namespace qs
