# Settings of the build: the links the game opens, the store identifiers, the advertising unit.
# None of them is a secret; change them here, not in the code.
set(QS_PROMO_ID "example.quakestone.skins")
set(QS_STORE_APP_LINK "https://store.quakestone.example/app/")
set(QS_INTERSTITIAL_AD_UNIT "5c1e0f3a9b7d42e68a0c4f1b2d3e9a77")
# This game's own store page (rating and the shared recommendation), the credited texture packs'
# pages, the share plug-in's class and the promotion picture.
set(QS_GAME_STORE_LINK "https://store.quakestone.example/app/example.quakestone")
set(QS_FOLDED_INK_LINK "https://foldedink.example/texturepack")
set(QS_TARN_LINK "https://tarntiles.example/texturepack")
set(QS_SHARE_PLUGIN_CLASS "com.example.quakestone.share.SharePlugin")
set(QS_PROMO_PICTURE_LINK "https://promo.quakestone.example/skins.png")
