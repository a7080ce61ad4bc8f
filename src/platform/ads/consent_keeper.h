// Where the house-ad SDK keeps the player's consent answer, apart from the game's store: a small
// file of its own on the desktop, an entry of its own in localStorage on the web.
#pragma once

#include <optional>
#include <string>

namespace qs {

class ConsentKeeper {
public:
    virtual ~ConsentKeeper() = default;
    // The kept answer's text; none when nothing is kept.
    virtual std::optional<std::string> read() const = 0;
    // Keeps the answer's text. Returns why it could not, empty once kept.
    virtual std::string write(const std::string& answer) = 0;
    // Where the answer is kept, for log lines.
    virtual std::string where() const = 0;
};

// The answer in a file, written beside and then moved over the old one, so an interrupted write
// never leaves half an answer.
class FileConsentKeeper : public ConsentKeeper {
public:
    explicit FileConsentKeeper(std::string path) : path_(std::move(path)) {}

    std::optional<std::string> read() const override;
    std::string write(const std::string& answer) override;
    std::string where() const override { return path_; }

private:
    std::string path_;
};

}  // namespace qs
