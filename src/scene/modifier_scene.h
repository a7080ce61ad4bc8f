// The picker: the counter's picture, the modifier button, the panel that slides up with the entries
// of the tool in front, the first-run hints that lead through it, and the sword's mob sounds.
#pragma once

struct GameScene;

void build_modifier_picker(GameScene& game);
