// The debug log: one process-wide sink, as the game expects of its engine. The app installs the
// backend's sink at start; without one, lines go to standard error.
#pragma once

#include <functional>
#include <string_view>

namespace qs {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void set_log_sink(LogSink sink);  // an empty sink restores standard error
void log_line(LogLevel level, std::string_view text);

inline void log_info(std::string_view text) { log_line(LogLevel::Info, text); }
inline void log_warning(std::string_view text) { log_line(LogLevel::Warning, text); }
inline void log_error(std::string_view text) { log_line(LogLevel::Error, text); }

std::string_view level_name(LogLevel level);

}  // namespace qs
