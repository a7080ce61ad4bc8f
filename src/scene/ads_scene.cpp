#include "scene/ads_scene.h"

#include <string>

#include "ads/ADD.h"
#include "ads/AdInterstitial.h"
#include "scene/build_settings.h"
#include "scene/game_scene.h"

void build_ads(GameScene& game) {
    qs::Scene& scene = game.scene;
    qs::SceneObject& object = scene.create("Ads");
    AdInterstitial::interstitialAdUnit = std::string(BuildSettings::interstitial_ad_unit);
    scene.add<AdInterstitial>(object);

    ADD& add = scene.add<ADD>(object);
    // Before the first frame after the unlock panel, which allows mining at start: so mining stays
    // off behind the cover for the first second.
    scene.set_execution_order(add, ExecutionOrder::ads_order);
    ADD::promoID = std::string(BuildSettings::promo_id);
    add.store_app_link = std::string(BuildSettings::store_app_link);
    add.Living4ADs = &scene.create("Living4ADs");
    add.Living4ADs->set_active(false);
    game.named_objects.push_back(add.Living4ADs);

    game.controls.bind("promo", [&add] { add.GoToGooHop(); });
}
