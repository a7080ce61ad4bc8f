#include "ads/CrossPromotion.h"

#include "ads/ADD.h"
#include "platform/net/net.h"
#include "platform/render/ui.h"
#include "platform/services.h"
#include "platform/system/log.h"

qs::Routine CrossPromotion::PromoImageDownload() {
    if (ADD::NaAxe.empty() && ADD::NaBowe.empty() && ADD::NaSworde.empty()) co_return;
    qs::Net* net = services().net;
    if (!net) {
        qs::log_warning("no net backend: the promotion picture is not downloaded");
        co_return;
    }
    www = net->download_picture(picture_link);
    while (!www->done()) co_await qs::next_frame();
    co_await qs::end_of_frame();

    // A failed download leaves the images with what they showed: nothing unchecked reaches them.
    if (std::shared_ptr<const qs::Picture> picture = www->picture()) {
        auto sprite = std::make_unique<qs::Sprite>();
        sprite->name = "promotion";
        sprite->path = picture_link;
        sprite->width = picture->width;
        sprite->height = picture->height;
        sprite->pixels = picture;
        if (YouWonImage) YouWonImage->sprite = sprite.get();
        if (PromoImage) PromoImage->sprite = sprite.get();
        shown = std::move(sprite);
    } else {
        qs::log_info("promotion picture not shown: " + www->error());
    }
    co_await qs::end_of_frame();

    if (YouWonText) YouWonText->text = "If you ever get bored check out " + ADD::promoText + ".";
}
