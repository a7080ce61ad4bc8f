// The settings part of the scene: the settings button with its hint and pulse, the sliding settings
// panel and its entries, the reset pop-up, the credits panel, the Russian texts, the promotion, the
// won panel's texts and the decorations, with their controls.
#pragma once

struct GameScene;

void build_settings_menu(GameScene& game);
