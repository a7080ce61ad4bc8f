# A player turns to the axe, still locked, in the first second while the start-up cover shows, and
# shakes on past the cover's end: the axe never swings. Turned back, the pickaxe mines the same way.
accel 0 0 -1
frames 6
swipe right
wait 0.5
shake 12 10
swipe left
wait 0.5
shake 12 10
dump
