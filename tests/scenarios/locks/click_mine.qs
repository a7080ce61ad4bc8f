# Tap-to-mine: taps on the block with the locked hoe in front (turned to under the start-up cover)
# and with the locked flint and steel in front (after the picker opened and shut) never swing or
# strike. The pickaxe, turned back to, mines by the same taps.
accel 0 0 -1
frames 6
press click_mining_toggle
swipe right
wait 0.4
swipe right
wait 0.8
press click_mine
wait 0.3
press click_mine
wait 0.3
press click_mine
wait 0.3
swipe right
wait 0.5
press modifier_button
wait 0.5
press modifier_button
wait 0.5
press click_mine
wait 0.3
press click_mine
wait 0.3
swipe left
wait 0.5
swipe left
wait 0.5
swipe left
wait 0.5
press click_mine
wait 0.3
press click_mine
dump
