// The web's net backend on the browser's fetch(). Implements: http and https only (redirects as the
// browser follows them), capped in bytes (the declared length checked first, then what arrives)
// and in time, HTTP errors as failures, decoded only as a picture within the size limit. The
// browser runs the request; its completion comes back on the page's one thread, between frames.
// Does not: send cookies, cache, or retry. One per page.
#pragma once

#include <map>
#include <memory>

#include "platform/net/net.h"

namespace qs {

class WebNet : public Net {
public:
    explicit WebNet(DownloadLimits limits = {});
    ~WebNet() override;  // downloads still running finish with nobody waiting
    WebNet(const WebNet&) = delete;
    WebNet& operator=(const WebNet&) = delete;

    std::shared_ptr<PictureDownload> download_picture(std::string_view url) override;

    // From the page's script, once per download: the bytes, or none and the reason.
    void finished(int id, const unsigned char* bytes, int size, const char* error);
    static WebNet* active() { return active_; }

private:
    static inline WebNet* active_ = nullptr;
    DownloadLimits limits_;
    int next_id_ = 1;
    std::map<int, std::shared_ptr<PictureDownload>> running_;
};

}  // namespace qs
