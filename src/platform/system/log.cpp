/*
 * Sends each log line to the installed sink, or to standard error while the sink is empty.
 */
#include "platform/system/log.h"

#include <cstdio>

namespace qs {
namespace {
LogSink& sink() {
    // Built on first use, so logging from another file's static initializer already finds a valid,
    // empty sink.
    static LogSink installed;
    return installed;
}
}  // namespace

void set_log_sink(LogSink new_sink) { sink() = std::move(new_sink); }

void log_line(LogLevel level, std::string_view text) {
    if (sink()) {
        sink()(level, text);
        return;
    }
    std::fprintf(stderr, "[%.*s] %.*s\n", int(level_name(level).size()), level_name(level).data(),
                 int(text.size()), text.data());
}

std::string_view level_name(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace qs
