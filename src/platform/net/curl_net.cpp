#include "platform/net/curl_net.h"

#include <curl/curl.h>

#include "platform/net/picture_decoder.h"
#include "platform/system/system.h"

namespace qs {
namespace {

struct Transfer {
    std::vector<unsigned char> bytes;
    std::size_t max_bytes = 0;
    bool too_large = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t keep_bytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::size_t length = size * count;
    if (transfer.bytes.size() + length > transfer.max_bytes) {
        transfer.too_large = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.bytes.insert(transfer.bytes.end(), data, data + length);
    return length;
}

int keep_going(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

DecodedPicture fetch(const std::string& url, const DownloadLimits& limits, const std::atomic<bool>& stopping) {
    CURL* curl = curl_easy_init();
    if (!curl) return {nullptr, "cannot start a download"};
    Transfer transfer;
    transfer.max_bytes = limits.max_bytes;
    transfer.stopping = &stopping;
    char reason[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // threads must not get curl's timeout signals
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.max_milliseconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.max_bytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep_bytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keep_going);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (transfer.too_large || result == CURLE_FILESIZE_EXCEEDED)
        return {nullptr, "download larger than " + std::to_string(limits.max_bytes) + " bytes"};
    if (result != CURLE_OK)
        return {nullptr, std::string("download failed: ") + (reason[0] ? reason : curl_easy_strerror(result))};
    return decode_picture(transfer.bytes, limits.max_side);
}

}  // namespace

CurlNet::CurlNet(DownloadLimits limits) : limits_(limits), stopping_(std::make_shared<std::atomic<bool>>(false)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlNet::~CurlNet() {
    stopping_->store(true);
    for (std::thread& worker : workers_) worker.join();
    curl_global_cleanup();
}

std::shared_ptr<PictureDownload> CurlNet::download_picture(std::string_view url) {
    auto download = std::make_shared<PictureDownload>();
    if (!is_openable_url(url)) {
        download->finish(nullptr, "not an http or https link: " + std::string(url));
        return download;
    }
    std::lock_guard lock(workers_lock_);
    workers_.emplace_back([download, link = std::string(url), limits = limits_, stopping = stopping_] {
        DecodedPicture result = fetch(link, limits, *stopping);
        download->finish(std::move(result.picture), std::move(result.error));
    });
    return download;
}

}  // namespace qs
