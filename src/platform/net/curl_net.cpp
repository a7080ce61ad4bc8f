/*
 * Downloads and decodes pictures on worker threads, with libcurl looked up at run time instead of
 * linked. download_picture() starts a thread and returns at once; the thread gets the library
 * through library(), runs fetch() and publishes the outcome with finish(). Workers share the
 * loaded library, its error text and the stopping_ flag, which the destructor raises before it
 * joins them.
 */
#include "platform/net/curl_net.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include "platform/net/picture_decoder.h"
#include "platform/system/system.h"

namespace qs {

// The calls of libcurl the downloads make, looked up once the library is loaded.
struct CurlNet::Library {
    void* handle = nullptr;
    CURLcode (*global_init)(long) = nullptr;
    void (*global_cleanup)() = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;

    // Loaded and initialised, or none with the reason in `why`.
    static std::unique_ptr<Library> load(const std::string& name, std::string& why) {
        auto library = std::make_unique<Library>();
        // RTLD_NOW resolves the library's own symbols here, so a missing dependency shows up as a
        // load error and not in the middle of a download.
        library->handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library->handle) {
            // dlerror() can return null, which a std::string must not be built from.
            const char* error = dlerror();
            why = error ? error : "not found";
            return nullptr;
        }
        bool complete = library->find(library->global_init, "curl_global_init") &&
                        library->find(library->global_cleanup, "curl_global_cleanup") &&
                        library->find(library->easy_init, "curl_easy_init") &&
                        library->find(library->easy_setopt, "curl_easy_setopt") &&
                        library->find(library->easy_perform, "curl_easy_perform") &&
                        library->find(library->easy_cleanup, "curl_easy_cleanup") &&
                        library->find(library->easy_strerror, "curl_easy_strerror");
        if (!complete) {
            why = "it lacks the calls of libcurl";
            dlclose(library->handle);
            return nullptr;
        }
        library->global_init(CURL_GLOBAL_DEFAULT);
        return library;
    }
    ~Library() {
        if (!handle) return;
        global_cleanup();
        dlclose(handle);
    }

private:
    template <class Function>
    bool find(Function& function, const char* symbol) {
        // dlsym() returns an untyped address; the member's declared type supplies the signature,
        // so it has to match libcurl's own.
        function = reinterpret_cast<Function>(dlsym(handle, symbol));
        return function != nullptr;
    }
};

namespace {

// What one transfer's callbacks share with fetch(). It lives on fetch()'s stack, which is enough
// because curl calls back only during easy_perform().
struct Transfer {
    std::vector<unsigned char> bytes;
    std::size_t max_bytes = 0;
    bool too_large = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t keep_bytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::size_t length = size * count;
    // A body of exactly max_bytes still fits. With the default 2097152 and 2097000 bytes held, a
    // block of 200 would make 2097200 and is refused whole.
    if (transfer.bytes.size() + length > transfer.max_bytes) {
        transfer.too_large = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.bytes.insert(transfer.bytes.end(), data, data + length);
    return length;
}

// A nonzero return makes curl abort the transfer, so a closing CurlNet need not wait for the full
// timeout.
int keep_going(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

DecodedPicture fetch(const CurlNet::Library& api, const std::string& url, const DownloadLimits& limits,
                     const std::atomic<bool>& stopping) {
    CURL* curl = api.easy_init();
    if (!curl) return {nullptr, "cannot start a download"};
    Transfer transfer;
    transfer.max_bytes = limits.max_bytes;
    transfer.stopping = &stopping;
    // Curl writes its detailed message here during the transfer; if it stays empty, the general
    // text for the result code is used.
    char reason[CURL_ERROR_SIZE] = "";
    // These options travel as C varargs with no conversion to the expected type, hence the L
    // suffixes and the curl_off_t cast.
    api.easy_setopt(curl, CURLOPT_URL, url.c_str());
    api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // A status of 400 or above fails the transfer, so a server's error page never reaches the
    // decoder.
    api.easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // threads must not get curl's timeout signals
    api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.max_milliseconds);
    // This stops a transfer whose announced size is too big; keep_bytes() covers servers that
    // announce none.
    api.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.max_bytes));
    api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep_bytes);
    api.easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    api.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keep_going);
    api.easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress reporting is off by default, and keep_going() would then never be called.
    api.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    CURLcode result = api.easy_perform(curl);
    api.easy_cleanup(curl);
    // Tested before the general failure, because a stop by keep_bytes() comes back as a plain
    // write error.
    if (transfer.too_large || result == CURLE_FILESIZE_EXCEEDED)
        return {nullptr, "download larger than " + std::to_string(limits.max_bytes) + " bytes"};
    if (result != CURLE_OK)
        return {nullptr, std::string("download failed: ") + (reason[0] ? reason : api.easy_strerror(result))};
    return decode_picture(transfer.bytes, limits.max_side);
}

}  // namespace

CurlNet::CurlNet(DownloadLimits limits, std::string library)
    : limits_(limits), library_name_(std::move(library)), stopping_(std::make_shared<std::atomic<bool>>(false)) {}

// The flag goes up before the first join, so all running transfers wind down together while their
// threads still have the library and this object.
CurlNet::~CurlNet() {
    stopping_->store(true);
    for (std::thread& worker : workers_) worker.join();
}

// The library and its TLS stack are loaded by the first download's thread: most sessions make
// at most one download, and neither start-up nor the frame loop waits for the loading.
const CurlNet::Library* CurlNet::library() {
    // Workers arriving during the load wait here. Afterwards library_ and library_error_ no longer
    // change, so they are read without a lock; a failed load is remembered and not tried again.
    std::call_once(loading_, [this] {
        std::string why;
        library_ = Library::load(library_name_, why);
        if (!library_) library_error_ = "the download library " + library_name_ + " cannot be loaded: " + why;
    });
    return library_.get();
}

std::shared_ptr<PictureDownload> CurlNet::download_picture(std::string_view url) {
    auto download = std::make_shared<PictureDownload>();
    if (!is_openable_url(url)) {
        download->finish(nullptr, "not an http or https link: " + std::string(url));
        return download;
    }
    std::lock_guard lock(workers_lock_);
    // The link is copied because the caller's view may be gone before the thread runs. Capturing
    // this is sound since the destructor joins each worker.
    workers_.emplace_back([this, download, link = std::string(url), limits = limits_, stopping = stopping_] {
        const Library* api = library();
        DecodedPicture result = api ? fetch(*api, link, limits, *stopping) : DecodedPicture{nullptr, library_error_};
        download->finish(std::move(result.picture), std::move(result.error));
    });
    return download;
}

}  // namespace qs
