// The desktop's net backend on libcurl. Implements: each download on a worker thread of its own,
// http and https only (redirects too, at most three), capped in bytes and time, decoded only as a
// picture within the size limit; libcurl loaded by the first download's thread (where it cannot be,
// every download fails with that reason). Does not: cache, retry, or touch anything of
// the game: the main thread sees the result through PictureDownload::done().
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/net.h"

namespace qs {

class CurlNet : public Net {
public:
    // `library`: the shared library to load at the first download.
    explicit CurlNet(DownloadLimits limits = {}, std::string library = "libcurl.so.4");
    ~CurlNet() override;  // cuts the downloads still running short and waits for their threads
    CurlNet(const CurlNet&) = delete;
    CurlNet& operator=(const CurlNet&) = delete;

    std::shared_ptr<PictureDownload> download_picture(std::string_view url) override;

    struct Library;

private:
    DownloadLimits limits_;
    std::string library_name_;
    const Library* library();  // loads it the first time; none when it cannot be loaded

    std::once_flag loading_;
    std::unique_ptr<Library> library_;  // declared before the workers: it outlives their threads
    std::string library_error_;
    std::shared_ptr<std::atomic<bool>> stopping_;
    std::mutex workers_lock_;
    std::vector<std::thread> workers_;
};

}  // namespace qs
