/*
 * Publishes a download's result across threads and recognises hosts under the reserved top-level
 * domain.
 */
#include "platform/net/net.h"

#include <algorithm>
#include <cctype>

namespace qs {

void PictureDownload::finish(std::shared_ptr<const Picture> picture, std::string error) {
    if (done()) return;
    // Both fields are written before the release store, so a reader that sees done() true also
    // sees them complete. A missing picture always leaves a nonempty error.
    picture_ = std::move(picture);
    error_ = picture_ ? std::string() : (error.empty() ? std::string("no picture") : std::move(error));
    done_.store(true, std::memory_order_release);
}

bool is_placeholder_address(std::string_view url) {
    std::size_t scheme_end = url.find("://");
    std::string_view rest = scheme_end == std::string_view::npos ? url : url.substr(scheme_end + 3);
    // Cuts the host out in order: path, user part, port, then one trailing dot.
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    host = host.substr(host.rfind('@') == std::string_view::npos ? 0 : host.rfind('@') + 1);
    host = host.substr(0, host.find(':'));
    if (!host.empty() && host.back() == '.') host.remove_suffix(1);
    constexpr std::string_view reserved = "example";
    if (host.size() < reserved.size()) return false;
    std::string_view top = host.substr(host.size() - reserved.size());
    // The name must be the whole last label: "a.example" matches, "counterexample" does not.
    bool whole_label = host.size() == reserved.size() || host[host.size() - reserved.size() - 1] == '.';
    return whole_label && std::equal(top.begin(), top.end(), reserved.begin(), reserved.end(),
                                     [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace qs
