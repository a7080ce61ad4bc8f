// The desktop's net backend on libcurl. Implements: each download on a worker thread of its own,
// http and https only (redirects too, at most three), capped in bytes and time, decoded only as a
// picture within the size limit. Does not: cache, retry, or touch anything of the game: the main
// thread sees the result through PictureDownload::done().
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/net.h"

namespace qs {

class CurlNet : public Net {
public:
    explicit CurlNet(DownloadLimits limits = {});
    ~CurlNet() override;  // cuts the downloads still running short and waits for their threads
    CurlNet(const CurlNet&) = delete;
    CurlNet& operator=(const CurlNet&) = delete;

    std::shared_ptr<PictureDownload> download_picture(std::string_view url) override;

private:
    DownloadLimits limits_;
    std::shared_ptr<std::atomic<bool>> stopping_;
    std::mutex workers_lock_;
    std::vector<std::thread> workers_;
};

}  // namespace qs
