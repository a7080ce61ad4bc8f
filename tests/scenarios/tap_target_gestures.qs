# In tap-to-mine mode the block's tap target takes only taps: a tap mines, a swipe that starts on
# the block turns the ring, and a finger held on the bow's mob head draws the bow and shoots.
pref int grass_dirt 12
pref int grass_sand 5
pref int creper 5
accel 0 0 -1
wait 1.2
press settings_button
wait 0.6
press click_mining_toggle
press settings_button
wait 0.6
tap 540 750
wait 0.3
drag 700 750 300 750 0.2
wait 0.6
press won_close
drag 540 750 543 752 1
wait 1
dump
