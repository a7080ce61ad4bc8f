#include "platform/prefs/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace qs {

StoreLock::StoreLock(const std::string& store_path, std::chrono::milliseconds wait) : path_(store_path + ".lock") {
    std::error_code ignored;  // a folder that cannot be made shows as a lock file that cannot be
    if (auto parent = std::filesystem::path(path_).parent_path(); !parent.empty())
        std::filesystem::create_directories(parent, ignored);
    file_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0) file_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);  // a lock works on a file only read
    if (file_ < 0) {
        trouble_ = "cannot open " + path_ + ": " + std::strerror(errno);
        held_ = true;
        return;
    }
    // The system's own wait (a blocking flock) cannot be bounded, so the lock is asked for again
    // every few milliseconds until the wait is over.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!(held_ = ::flock(file_, LOCK_EX | LOCK_NB) == 0) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (held_) {
        // The id is only for a second copy's message; the lock holds without it, so a failed write is let be.
        std::string pid = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] bool written =
            ::ftruncate(file_, 0) == 0 && ::pwrite(file_, pid.data(), pid.size(), 0) == ssize_t(pid.size());
        return;
    }
    char text[32] = {};
    ssize_t got = ::pread(file_, text, sizeof text - 1, 0);
    holder_ = got > 0 ? std::strtol(text, nullptr, 10) : 0;
}

StoreLock::~StoreLock() {
    if (file_ >= 0) ::close(file_);  // lets the lock go
}

}  // namespace qs
