// Pictures over HTTP on libcurl, from a small server on loopback that the test starts and stops:
// a good picture, a bad one, one too large a side, a download too many bytes long, a missing page,
// links that are not http; and a hostile server: redirects (within the limit, past it, to other
// schemes), an endless body, a huge declared length, a body cut short, a trickle past the time limit
// and the game closing mid-download.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <stb_image_write.h>
#include <string>
#include <thread>

#include "platform/net/curl_net.h"

namespace {

std::string png_bytes(int width, int height) {
    std::string bytes;
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4, 200);
    stbi_write_png_to_func([](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), std::size_t(size)); },
                           &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

// One connection to the loopback server, as a reply sees it.
class Client {
public:
    Client(int socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {}
    // Sends all of `bytes`; false once the downloader hung up or the server is stopping.
    bool send(const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            if (stopping_) return false;
            ssize_t put = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) return false;  // the downloader gave up, as it does past its limits
            sent += std::size_t(put);
        }
        return true;
    }

private:
    int socket_;
    const std::atomic<bool>& stopping_;
};

using Reply = std::function<void(Client&)>;

std::string head(const std::string& status, const std::string& fields = "") {
    return "HTTP/1.1 " + status + "\r\n" + fields + "Connection: close\r\n\r\n";
}

Reply page(const std::string& body) {
    return [body](Client& client) { client.send(head("200 OK", "Content-Length: " + std::to_string(body.size()) + "\r\n") + body); };
}

Reply redirect(const std::string& location) {
    return [location](Client& client) { client.send(head("302 Found", "Location: " + location + "\r\nContent-Length: 0\r\n")); };
}

// Answers GET requests for the pages it holds on 127.0.0.1, one connection at a time, until destroyed;
// a missing page is a 404.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, Reply> pages) : pages_(std::move(pages)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        stopping_ = true;
        thread_.join();
        close(listener_);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // The requests answered so far, or being answered.
    int requests() const { return requests_; }

private:
    void serve() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 50) <= 0) continue;
            int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            answer(client);
            close(client);
        }
    }
    void answer(int socket) {
        std::string request;
        char chunk[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = recv(socket, chunk, sizeof chunk, 0);
            if (got <= 0) return;
            request.append(chunk, std::size_t(got));
        }
        ++requests_;
        std::string path = request.substr(4, request.find(' ', 4) - 4);
        Client client(socket, stopping_);
        if (auto found = pages_.find(path); found != pages_.end()) {
            found->second(client);
        } else {
            client.send(head("404 Not Found", "Content-Length: 8\r\n") + "not here");
        }
    }

    std::map<std::string, Reply> pages_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// Polls the download as the frame loop does, for at most a few seconds.
std::shared_ptr<qs::PictureDownload> finished(std::shared_ptr<qs::PictureDownload> download) {
    for (int frame = 0; frame < 500 && !download->done(); ++frame) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return download;
}

// A body with no length that never ends.
void endless(Client& client) {
    if (!client.send(head("200 OK"))) return;
    while (client.send(std::string(4096, 'e'))) {}
}

// A length no picture has, declared before the body.
void huge_length(Client& client) { client.send(head("200 OK", "Content-Length: 999999999999\r\n") + png_bytes(8, 4)); }

// A server going down a few bytes into the body it promised.
void cut_short(Client& client) { client.send(head("200 OK", "Content-Length: 1000\r\n") + "0123456789"); }

// A byte every 50 ms, never reaching the length it promised.
void trickle(Client& client) {
    if (!client.send(head("200 OK", "Content-Length: 1000\r\n"))) return;
    while (client.send("t")) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

class Net : public ::testing::Test {
protected:
    static qs::DownloadLimits limits() {
        qs::DownloadLimits small;
        small.max_bytes = 64 * 1024;
        small.max_milliseconds = 3000;
        small.max_side = 256;
        return small;
    }
    LoopbackServer server{{{"/good.png", page(png_bytes(8, 4))},
                           {"/bad.png", page("this is no picture at all")},
                           {"/wide.png", page(png_bytes(300, 2))},
                           {"/long.png", page(png_bytes(8, 4) + std::string(100 * 1024, '\0'))},
                           {"/hop-1", redirect("/hop-2")},
                           {"/hop-2", redirect("/hop-3")},
                           {"/hop-3", redirect("/good.png")},
                           {"/round", redirect("/round")},
                           {"/to-file", redirect("file:///etc/passwd")},
                           {"/to-ftp", redirect("ftp://127.0.0.1/x.png")},
                           {"/endless", endless},
                           {"/huge-length", huge_length},
                           {"/cut-short", cut_short}}};
    qs::CurlNet net{limits()};
};

TEST_F(Net, AGoodPictureArrivesDecoded) {
    auto download = finished(net.download_picture(server.url("/good.png")));
    ASSERT_TRUE(download->done());
    auto picture = download->picture();
    ASSERT_NE(picture, nullptr) << download->error();
    EXPECT_EQ(picture->width, 8);
    EXPECT_EQ(picture->height, 4);
    EXPECT_EQ(picture->rgba.size(), 8u * 4u * 4u);
    EXPECT_EQ(int(picture->rgba[0]), 200);
}

TEST_F(Net, FailuresHandOverNoPictureAndSayWhy) {
    struct Case {
        std::string url;
        std::string reason;
    };
    for (const Case& c : {Case{server.url("/bad.png"), "not a picture"},
                          Case{server.url("/wide.png"), "larger than 256 a side"},
                          Case{server.url("/long.png"), "larger than 65536 bytes"},
                          Case{server.url("/missing.png"), "download failed"},
                          Case{server.url("/round"), "download failed: Maximum (3) redirects followed"},
                          Case{server.url("/to-file"), "Protocol \"file\" not supported"},
                          Case{server.url("/to-ftp"), "Protocol \"ftp\" not supported"},
                          Case{server.url("/endless"), "larger than 65536 bytes"},
                          Case{server.url("/huge-length"), "larger than 65536 bytes"},
                          Case{server.url("/cut-short"), "download failed: transfer closed"},
                          Case{"file:///etc/passwd", "not an http or https link"},
                          Case{"ftp://127.0.0.1/x.png", "not an http or https link"}}) {
        auto download = finished(net.download_picture(c.url));
        ASSERT_TRUE(download->done()) << c.url;
        EXPECT_EQ(download->picture(), nullptr) << c.url;
        EXPECT_NE(download->error().find(c.reason), std::string::npos) << c.url << ": " << download->error();
    }
}

TEST_F(Net, RedirectsWithinTheLimitAreFollowed) {
    auto download = finished(net.download_picture(server.url("/hop-1")));
    ASSERT_NE(download->picture(), nullptr) << download->error();
    EXPECT_EQ(download->picture()->width, 8);
}

// A server that sends a byte now and then is given up at the time limit.
TEST(SlowServer, ADownloadPastItsTimeIsGivenUp) {
    LoopbackServer server{{{"/slow.png", trickle}}};
    qs::DownloadLimits quick;
    quick.max_milliseconds = 300;
    qs::CurlNet net(quick);
    auto download = finished(net.download_picture(server.url("/slow.png")));
    ASSERT_TRUE(download->done());
    EXPECT_EQ(download->picture(), nullptr);
    EXPECT_NE(download->error().find("timed out"), std::string::npos) << download->error();
}

// The game closing in the middle of a download stops it rather than waiting it out, and the download
// ends as failed.
TEST(SlowServer, ClosingTheGameStopsADownloadUnderWay) {
    LoopbackServer server{{{"/slow.png", trickle}}};
    std::shared_ptr<qs::PictureDownload> download;
    {
        qs::DownloadLimits patient;
        patient.max_milliseconds = 600'000;
        qs::CurlNet net(patient);
        download = net.download_picture(server.url("/slow.png"));
        while (server.requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(download->done());
    EXPECT_EQ(download->picture(), nullptr);
    EXPECT_NE(download->error().find("download failed"), std::string::npos) << download->error();
}

TEST_F(Net, SeveralDownloadsRunSideBySide) {
    auto first = net.download_picture(server.url("/good.png"));
    auto second = net.download_picture(server.url("/bad.png"));
    EXPECT_NE(finished(first)->picture(), nullptr);
    EXPECT_EQ(finished(second)->picture(), nullptr);
}

// libcurl is loaded at the first download: where it cannot be, every download fails saying why.
TEST(CurlNetLibrary, ALibraryThatCannotBeLoadedFailsEveryDownloadSayingWhy) {
    qs::CurlNet net({}, "libno-such-download-library.so.0");
    auto first = finished(net.download_picture("http://127.0.0.1:9/a.png"));
    auto second = finished(net.download_picture("http://127.0.0.1:9/b.png"));
    for (const auto& download : {first, second}) {
        ASSERT_TRUE(download->done());
        EXPECT_EQ(download->picture(), nullptr);
        EXPECT_NE(download->error().find("libno-such-download-library.so.0 cannot be loaded"), std::string::npos)
            << download->error();
    }
}

}  // namespace
