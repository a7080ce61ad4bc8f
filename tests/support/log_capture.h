// Collects the debug log lines written while it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/system/log.h"

struct LogCapture {
    std::vector<std::string> lines;

    LogCapture() {
        qs::set_log_sink([this](qs::LogLevel level, std::string_view text) {
            lines.push_back(std::string(qs::level_name(level)) + ": " + std::string(text));
        });
    }
    ~LogCapture() { qs::set_log_sink({}); }
};
