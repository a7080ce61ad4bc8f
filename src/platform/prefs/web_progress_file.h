// The web's progress file. Implements: saving as a download (quakestone-progress.json) and opening
// through the page's file picker, its text handed back between frames. Does not: know where the
// browser put the download, nor hear of a picker the player closed without a file.
#pragma once

#include "platform/prefs/progress_file.h"

namespace qs {

class WebProgressFile : public ProgressFile {
public:
    static constexpr const char* file_name = "quakestone-progress.json";

    WebProgressFile();
    ~WebProgressFile() override;

    Outcome save(std::string_view text) override;
    Outcome open(std::function<void(const std::string& text)> on_text) override;
    void forget() override { on_text_ = nullptr; }

    void opened(const std::string& text);  // from the page: the chosen file's text

    static WebProgressFile* active() { return active_; }

private:
    std::function<void(const std::string& text)> on_text_;
    static inline WebProgressFile* active_ = nullptr;
};

}  // namespace qs
