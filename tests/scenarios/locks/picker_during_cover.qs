# The picker opened and shut while the start-up cover shows leaves the cover in force: shakes in the
# first second do not swing, and from its end the pickaxe mines. Then, with the locked axe in front,
# the picker opened and shut gives nothing back, in shake mode and in tap mode.
accel 0 0 -1
frames 6
press modifier_button
wait 0.2
press modifier_button
wait 0.1
shake 12 10
swipe right
wait 0.5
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
dump
