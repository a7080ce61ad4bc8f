# Settings of the build: the links the game opens, the store identifiers, the advertising unit.
# None of them is a secret; change them here, not in the code.
set(QS_PROMO_ID "example.quakestone.skins")
set(QS_STORE_APP_LINK "https://store.quakestone.example/app/")
set(QS_INTERSTITIAL_AD_UNIT "5c1e0f3a9b7d42e68a0c4f1b2d3e9a77")
