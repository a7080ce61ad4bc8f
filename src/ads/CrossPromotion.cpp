/*
 * Runs the promotion as one coroutine: start the download, poll it once a frame, then put the
 * picture and the text on screen at the ends of two successive frames. The download handle and the
 * finished sprite are members, so they outlast the steps that create them. If the download cannot
 * start, neither picture nor text changes.
 */
#include "ads/CrossPromotion.h"

#include "ads/ADD.h"
#include "platform/net/net.h"
#include "platform/render/ui.h"
#include "platform/services.h"
#include "platform/system/log.h"

qs::Routine CrossPromotion::PromoImageDownload() {
    if (!start_download()) co_return;
    // A download completes in a later frame at the earliest, so the first wait costs nothing.
    do {
        co_await qs::next_frame();
    } while (!www->done());
    co_await qs::end_of_frame();
    show_downloaded_picture();
    co_await qs::end_of_frame();
    write_promotion_line();
}

bool CrossPromotion::start_download() {
    // One non-empty setting of the three is enough. They start out empty and ADD::AdIdGetter fills
    // them, so it has to run before this routine.
    if (ADD::NaAxe.empty() && ADD::NaBowe.empty() && ADD::NaSworde.empty()) return false;
    qs::Net* net = services().net;
    if (!net) {
        qs::log_warning("no net backend: the promotion picture is not downloaded");
        return false;
    }
    if (qs::is_placeholder_address(picture_link)) {
        qs::log_info("promotion picture not downloaded: " + picture_link +
                     " is a placeholder address (settings/build_settings.cmake holds the real one)");
        return false;
    }
    www = net->download_picture(picture_link);
    return true;
}

void CrossPromotion::show_downloaded_picture() {
    // A failed download leaves the images with what they showed: nothing unchecked reaches them.
    std::shared_ptr<const qs::Picture> picture = www->picture();
    if (!picture) {
        qs::log_info("promotion picture not shown: " + www->error());
        return;
    }
    auto sprite = std::make_unique<qs::Sprite>();
    sprite->name = "promotion";
    sprite->path = picture_link;
    sprite->width = picture->width;
    sprite->height = picture->height;
    sprite->pixels = picture;
    if (YouWonImage) YouWonImage->sprite = sprite.get();
    if (PromoImage) PromoImage->sprite = sprite.get();
    // The images hold plain pointers and this member owns the sprite. It is replaced last, so an
    // earlier sprite is freed only after both images point to the new one.
    shown = std::move(sprite);
}

// Also reached when the picture failed to load, so the text does not depend on it.
void CrossPromotion::write_promotion_line() {
    if (YouWonText) YouWonText->text = "If you ever get bored check out " + ADD::promoText + ".";
}
