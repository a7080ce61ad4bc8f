# The balance run: a player on a fresh store, shaking and turning the ring as a player would (no
# store writes). The phone lies in the hand, screen up; a shake is a one-frame jerk along y,
# three a second, the pace of a brisk hand.
#
# Choosing other blocks and mobs needs the picker panel, which the game does not have yet: until
# then the pickaxe can only mine its starting block, so the run collects the cobblestone the axe
# needs, turns to the axe and finds it still locked. The picker's steps go where the comments say.
accel 0 0 -1
wait 1.2
# The pickaxe: 7 cobblestone, the axe's first need, at 6 swings a unit.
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
# Next, once the picker is there: stone_iron (12) and stone_gold (10) with the pickaxe unlock the
# axe; its woods, the hoe's blocks and so on up to the bow. Until then: the axe, still locked.
swipe right
wait 0.5
dump
