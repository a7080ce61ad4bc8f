# Tap-to-mine turned on in the settings. An opening in tap mode takes mining away and its shut gives
# it back, once. Then the settings opened and shut with the locked hoe, and again with the locked
# bow, in front give nothing back: taps, shakes and the bow's long tap do nothing.
accel 0 0 -1
wait 1.2
press settings_button
wait 0.6
press click_mining_toggle
press settings_button
wait 0.6
press settings_button
wait 0.6
press settings_button
wait 0.6
# the pickaxe mines by taps
press click_mine
wait 0.3
press click_mine
wait 0.3
# the hoe
swipe right
wait 0.5
swipe right
wait 0.5
press settings_button
wait 0.6
press settings_button
wait 0.6
press click_mine
wait 0.3
press click_mine
wait 0.3
press click_mine
wait 0.3
# back to shaking, through the settings
press settings_button
wait 0.6
press click_mining_toggle
press settings_button
wait 0.6
shake 6 10
# the bow, in tap mode again
press settings_button
wait 0.6
press click_mining_toggle
press settings_button
wait 0.6
swipe left
wait 0.5
swipe left
wait 0.5
swipe left
wait 0.5
press settings_button
wait 0.6
press settings_button
wait 0.6
longtap start
wait 1
longtap end
wait 1
press click_mine
wait 0.3
dump
