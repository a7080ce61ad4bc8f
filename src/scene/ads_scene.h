// The advertising part of the scene: the start-up cover, the settings behaviour and the bridge to
// the advertising SDK, with the controls that open the promoted app and close a shown interstitial.
#pragma once

struct GameScene;

void build_ads(GameScene& game);
