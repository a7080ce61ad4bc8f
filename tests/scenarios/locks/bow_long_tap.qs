# The bow, still locked, turned to in the first second while the start-up cover shows, then drawn
# by a long tap and released past the cover's end: no arrow, no shot counted. Once its requirements
# are met and it is turned to again, the same long tap shoots.
accel 0 0 -1
frames 6
swipe left
wait 1.2
longtap start
wait 1
longtap end
wait 1
pref int grass_dirt 12
pref int grass_sand 5
pref int creper 5
swipe right
wait 0.5
swipe left
wait 0.5
longtap start
wait 1
longtap end
wait 1
dump
