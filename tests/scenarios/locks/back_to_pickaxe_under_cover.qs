# A player turns to the locked axe and straight back to the pickaxe while the start-up cover still
# shows, and shakes on: the pickaxe in front again does not bring mining back under the cover, only
# the cover's end does.
accel 0 0 -1
frames 2
swipe right
wait 0.32
swipe left
wait 0.32
shake 20 3
dump
