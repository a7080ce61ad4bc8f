// Pictures over HTTP on libcurl, from a small server on loopback that the test starts and stops:
// a good picture, a bad one, one too large a side, a download too many bytes long, a missing page
// and links that are not http.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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

// Answers GET requests for the pages it holds on 127.0.0.1, one connection at a time, until destroyed.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> pages) : pages_(std::move(pages)) {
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
    void answer(int client) {
        std::string request;
        char chunk[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) return;
            request.append(chunk, std::size_t(got));
        }
        std::string path = request.substr(4, request.find(' ', 4) - 4);
        auto page = pages_.find(path);
        std::string body = page == pages_.end() ? "not here" : page->second;
        std::string head = std::string("HTTP/1.1 ") + (page == pages_.end() ? "404 Not Found" : "200 OK") +
                           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
        std::string reply = head + body;
        for (std::size_t sent = 0; sent < reply.size();) {
            ssize_t put = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) return;  // the client gave up, as it does past its byte limit
            sent += std::size_t(put);
        }
    }

    std::map<std::string, std::string> pages_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Polls the download as the frame loop does, for at most a few seconds.
std::shared_ptr<qs::PictureDownload> finished(std::shared_ptr<qs::PictureDownload> download) {
    for (int frame = 0; frame < 500 && !download->done(); ++frame) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return download;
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
    LoopbackServer server{{{"/good.png", png_bytes(8, 4)},
                           {"/bad.png", "this is no picture at all"},
                           {"/wide.png", png_bytes(300, 2)},
                           {"/long.png", png_bytes(8, 4) + std::string(100 * 1024, '\0')}}};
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
                          Case{"file:///etc/passwd", "not an http or https link"},
                          Case{"ftp://127.0.0.1/x.png", "not an http or https link"}}) {
        auto download = finished(net.download_picture(c.url));
        ASSERT_TRUE(download->done()) << c.url;
        EXPECT_EQ(download->picture(), nullptr) << c.url;
        EXPECT_NE(download->error().find(c.reason), std::string::npos) << c.url << ": " << download->error();
    }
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
