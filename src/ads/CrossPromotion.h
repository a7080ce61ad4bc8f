// The promotion of another app: downloads the promotion picture, shows it in two images and writes
// the promotion line. The scene starts the download once the advertising settings are assigned.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/behaviour.h"

namespace qs {
class PictureDownload;
class UiImage;
class UiText;
struct Sprite;
}  // namespace qs

class CrossPromotion : public qs::Behaviour {
public:
    qs::UiText* YouWonText = nullptr;
    qs::UiImage* YouWonImage = nullptr;
    qs::UiImage* PromoImage = nullptr;
    std::string picture_link;  // the promotion picture, from the build settings

    qs::Routine PromoImageDownload();

private:
    // The steps between the routine's waits, kept out of the coroutine's own body.
    bool start_download();
    void show_downloaded_picture();
    void write_promotion_line();

    std::shared_ptr<qs::PictureDownload> www;
    std::unique_ptr<qs::Sprite> shown;  // the downloaded picture the images show
};
