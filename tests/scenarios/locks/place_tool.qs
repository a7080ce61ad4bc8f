# The place tool, still locked, with cobblestone in the store: turned to and shaken at, then the
# picker opened and shut in shake mode and in tap mode, then tapped at: nothing is placed. Once its
# requirements are met and it is turned to again, the same taps place.
accel 0 0 -1
pref int stone_cobblestone 6
wait 1.2
swipe left
wait 0.5
swipe left
wait 0.5
shake 6 10
press modifier_button
wait 0.5
press modifier_button
wait 0.5
shake 6 10
press click_mining_toggle
press modifier_button
wait 0.5
press modifier_button
wait 0.5
press click_mine
wait 0.3
press click_mine
wait 0.3
pref int grass_dirt 12
pref int grass_sand 5
pref int creper 5
swipe right
wait 0.5
swipe left
wait 0.5
press click_mine
wait 0.3
press click_mine
dump
