#include "platform/net/net.h"

namespace qs {

void PictureDownload::finish(std::shared_ptr<const Picture> picture, std::string error) {
    if (done()) return;
    picture_ = std::move(picture);
    error_ = picture_ ? std::string() : (error.empty() ? std::string("no picture") : std::move(error));
    done_.store(true, std::memory_order_release);
}

}  // namespace qs
