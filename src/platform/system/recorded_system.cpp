/*
 * Passes links and quit requests to optional callbacks; a link that fails is_openable_url is
 * logged and never reaches on_open_url.
 */
#include "platform/system/recorded_system.h"

#include <string>

#include "platform/system/log.h"

namespace qs {

void RecordedSystem::open_url(std::string_view url) {
    if (!is_openable_url(url)) {
        log_warning("not opening a link that is not http or https: " + std::string(url));
        return;
    }
    if (on_open_url) on_open_url(url);
}

void RecordedSystem::quit() {
    ++quit_requests;
    if (on_quit) on_quit();
}

}  // namespace qs
