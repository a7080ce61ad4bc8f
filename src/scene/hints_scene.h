// The first run's hint lines over the block, each on a plate of its own, with the shake hint as the
// main one until the first swing.
#pragma once

class InterfaceBuilder;
class Lang;

// Under the game manager's `Tutorial` object, which shows them for the first run.
void build_first_hints(InterfaceBuilder& ui, Lang& lang);
