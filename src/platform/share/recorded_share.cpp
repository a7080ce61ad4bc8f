/*
 * Answers reach by comparing names and hands each share call to the on_share callback as owned
 * strings, which may outlive the caller's views.
 */
#include "platform/share/recorded_share.h"

namespace qs {

bool RecordedShare::reach(std::string_view class_name) {
    if (class_name.empty()) return false;
    return available_class.empty() || class_name == available_class;
}

void RecordedShare::share(std::string_view headline, std::string_view subject, std::string_view text) {
    if (on_share) on_share({std::string(headline), std::string(subject), std::string(text)});
}

}  // namespace qs
