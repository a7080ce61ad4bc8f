// Sounds of flint and steel and the bow: the strike, the flare of a new fire, its looping crackle, the shot.
#pragma once
#include "named_clip.h"
#include "rng.h"

Clip flint_strike(Rng& rng); // steel scraped on flint: a bright rasp with sparks
Clip fire_flare(Rng& rng);   // the whoosh of the block catching fire
Clip fire_crackle_loop();    // seamless: its last sample leads straight into its first
Clip bow_shot();             // the string's twang and the arrow's whoosh
