# The balance run: a player on a fresh store plays the game to the win the way a player would,
# shaking, choosing what to mine and turning the ring; no store writes. The phone lies in the hand,
# screen up; a shake is a one-frame jerk of 0.6 g along y, five a second.
#
# The ring turns right tool by tool in the order the tools unlock: each tool is mined for what the
# next one needs, then a swipe brings the next one to the front, where its check unlocks it.
accel 0 0 -1
wait 1.2
ad init
ad loaded

# The pickaxe: the axe's needs (cobblestone 7, iron 12, gold 10), the hoe's (redstone 8, ice 11),
# flint and steel's (emerald 5) and the sword's (coal 10).
shake 30 12
press modifier_button
wait 0.5
press entry/stone_iron
wait 0.5
shake 76 12
press modifier_button
wait 0.5
press entry/stone_gold
wait 0.5
shake 74 12
press modifier_button
wait 0.5
press entry/stone_redstone
wait 0.5
shake 60 12
press modifier_button
wait 0.5
press entry/stone_ice
wait 0.5
shake 50 12
press modifier_button
wait 0.5
press entry/stone_emereald
wait 0.5
shake 54 12
press modifier_button
wait 0.5
press entry/stone_coal
wait 0.5
shake 54 12

# The axe: oak for flint and steel (12) and the sword (10), birch for the hoe (5).
swipe right
wait 1
press ad_close
ad loaded
shake 52 12
press modifier_button
wait 0.5
press entry/wood_britch
wait 0.5
shake 24 12

# The hoe: tilled grass for flint and steel (15).
swipe right
wait 1
shake 70 12

# Flint and steel: every strike lights a fire and collects one (5 for the sword).
swipe right
wait 1
press ad_close
ad loaded
shake 7 12

# The sword: pig, blaze and cow for the shovel (5 each), creepers for the bow (5).
swipe right
wait 1
press modifier_button
wait 0.5
press entry/pig
wait 0.5
shake 24 12
press modifier_button
wait 0.5
press entry/blaze
wait 0.5
shake 44 12
press modifier_button
wait 0.5
press entry/cow
wait 0.5
shake 24 12
press modifier_button
wait 0.5
press entry/creper
wait 0.5
shake 29 12

# The shovel: dirt (12) and sand (5) for the bow.
swipe right
wait 1
shake 50 12
press modifier_button
wait 0.5
press entry/grass_sand
wait 0.5
shake 18 12

# Past the place tool, which would spend blocks, to the bow: unlocking it wins. The interstitials
# come at the unlocks of the axe, flint and steel and the bow; each is closed at once, and the win
# is celebrated once the bow's is closed.
swipe right
wait 1
swipe right
wait 2
press ad_close
wait 5
dump

