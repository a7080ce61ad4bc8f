// The win moment: a banner on a panel over a dimming layer, shown once when the last tool unlocks,
// that the player shuts with its close button. It says every tool is unlocked, shows the promoted
// app's picture with one promotion line under it, and takes every press beside it while it shows.
#pragma once

class CrossPromotion;
class InterfaceBuilder;
class Lang;

void build_won_banner(InterfaceBuilder& ui, Lang& lang, CrossPromotion& promotion);
