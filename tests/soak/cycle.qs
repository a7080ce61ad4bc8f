# One cycle of the soak (tests/soak/soak_main.cpp plays it over and over under the sanitizers): about
# four and a half minutes of game time. It begins on a fresh start and ends by resetting the store, so every
# cycle plays the same game. Plain runner script: new tools, arrows and fires join by adding their
# lines to a part below (or a part of their own).
seed 7
language en
restart
accel 0 0 -1
ad init
wait 2
ad loaded

# The pickaxe on a fresh store: 60 swings, ten cobblestone.
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19

# The picker: the panel opened, other blocks of the pickaxe's group chosen and mined, shut again.
press modifier_button
wait 0.5
press entry/stone_coal
shake 12 20
press entry/stone_iron
shake 12 20
press entry/stone_gold
shake 6 20
press entry/stone_cobblestone
press modifier_button
wait 0.5

# Round the ring with every tool still locked: a turn, a few swings at each.
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe left
wait 0.6
swipe left
wait 0.6
swipe up
wait 0.6
swipe down
wait 0.6
swipe left
wait 0.6
swipe left
wait 0.6
swipe left
wait 0.6
swipe left
wait 0.6
swipe left
wait 0.6
swipe left
wait 0.6

# Click mining: on, thirty clicks, off.
press click_mining_toggle
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mine
frames 10
press click_mining_toggle
dump
wait 1

# The settings menu and everything in it.
press settings_button
frames 10
dump
wait 1
slider sensitivity 0.2
frames 30
slider sensitivity 0.9
frames 30
press credits
wait 0.5
press credits_folded_ink
press credits_tarn
press credits
wait 0.5
press share
press rate
press switch_textures
wait 0.5
press switch_textures
wait 0.5
press tutorial
wait 1
press reset
wait 0.5
press reset_cancel
wait 0.5
press settings_button
wait 1
press bow_tutorial
wait 1
press promo
wait 0.5

# Every tool unlocked the way a player does: its needs collected, then a turn to it, and used. The
# axe, flint and steel and the bow show an interstitial, closed or dismissed; the bow wins.
# axe
pref int stone_cobblestone 7
pref int stone_iron 12
pref int stone_gold 10
swipe right
wait 0.6
press ad_close
wait 0.5
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
# hoe
pref int wood_britch 5
pref int stone_redstone 8
pref int stone_ice 11
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
# flintSteel
pref int hoe_grass 15
pref int wood_oak 12
pref int stone_emereald 5
swipe right
wait 0.6
ad dismissed
wait 0.5
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
# flint and steel: strikes a second apart, fires lit up to their limit
shake 10 60
dump
# sword
pref int flintsteel 5
pref int stone_coal 10
pref int wood_oak 10
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
# shovel
pref int pig 5
pref int blaze 5
pref int cow 5
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
# place
pref int grass_dirt 12
pref int grass_sand 5
pref int creper 5
swipe right
wait 0.6
wait 1.5
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
# the placing hand: a block chosen, units spent on places
press entry/grass_dirt
shake 4 60
# bow
pref int grass_dirt 12
pref int grass_sand 5
pref int creper 5
swipe right
wait 0.6
press ad_close
wait 0.5
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
# the bow: shots of short and long draws, at the block and at a mob, each hit landing later
longtap start
wait 0.2
longtap end
wait 1.2
longtap start
wait 1
longtap end
wait 1.2
press entry/skeleton
longtap start
wait 0.6
longtap end
frames 10
dump
wait 1.2
longtap start
wait 1.5
longtap end
wait 0.3
swipe left
wait 1.2
swipe right
wait 0.6
wait 2

# Restarts on the unlocked store, in another language: every tool swings again.
language ru
restart
accel 0 0 -1
ad init
ad failed no fill
wait 2
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
swipe right
wait 0.6
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
dump
wait 16
ad loaded
restart
accel 0 0 -1
wait 2
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 19

# Idle, the phone lying flat: two minutes at a quarter of a second a frame.
dt 0.25
wait 120
dt 0.016666666666666666

# A press on exit, then the store reset from the settings menu, which is shut again: whether the
# next press opens it is kept for the whole program, restarts included.
press exit
press settings_button
wait 1
press reset
wait 0.5
press reset_confirm
wait 0.5
press settings_button
wait 1
dump
