// One running copy of the game for each store: a lock on a file beside the store (`path.lock`),
// held for as long as the copy runs. The system lets it go however the process ends, so a copy that
// crashed never locks the next one out. The holder writes its process id into the file, so a second
// copy can say which one is running. The desktop game asks once and leaves a held store be; the
// headless runner waits for the copy before it to end.
#pragma once

#include <chrono>
#include <string>

namespace qs {

class StoreLock {
public:
    // Tries to take the lock of the store at `store_path`, without waiting. A lock file that can be
    // neither made nor opened (a folder that may not be written, where no copy can write the store
    // either) guards nothing: the lock counts as taken, and `trouble` says why it guards nothing.
    explicit StoreLock(const std::string& store_path) : StoreLock(store_path, std::chrono::milliseconds(0)) {}
    // The same, trying again until `wait` is over while another copy holds it.
    StoreLock(const std::string& store_path, std::chrono::milliseconds wait);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool held() const { return held_; }
    // When another copy holds the lock: the process id it wrote, or 0 when it wrote none yet.
    long holder() const { return holder_; }
    const std::string& trouble() const { return trouble_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int file_ = -1;
    bool held_ = false;
    long holder_ = 0;
    std::string trouble_;
};

}  // namespace qs
