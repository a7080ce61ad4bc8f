// Where the player keeps their own copy of their progress (progress_text.h): a file offered to them,
// and a file they give back. Backends: a file of a fixed name beside the store (desktop, runner) and
// the page's download and file picker (web).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qs {

class ProgressFile {
public:
    virtual ~ProgressFile() = default;

    // What became of a save or an open, in words for the player.
    struct Outcome {
        bool done = false;
        std::string said;
    };
    // Offers `text` to the player as a file.
    virtual Outcome save(std::string_view text) = 0;
    // Asks the player for a file: `on_text` gets its text on the main thread, at once or later, and
    // never when the player gives none. A later ask, or `forget`, drops the one before.
    virtual Outcome open(std::function<void(const std::string& text)> on_text) = 0;
    virtual void forget() {}
};

// The file at a fixed path: saved whole (a new file put in its place), read whole.
class FixedProgressFile : public ProgressFile {
public:
    explicit FixedProgressFile(std::string path) : path_(std::move(path)) {}
    Outcome save(std::string_view text) override;
    Outcome open(std::function<void(const std::string& text)> on_text) override;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace qs
