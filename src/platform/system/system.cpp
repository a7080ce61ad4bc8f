#include "platform/system/system.h"

namespace qs {

bool is_openable_url(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace qs
