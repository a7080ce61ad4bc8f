# The axe's first unlock shows an interstitial. A player shaking under it neither swings nor hears
# a swing nor collects; closed, the axe mines as before.
pref int stone_cobblestone 7
pref int stone_iron 12
pref int stone_gold 10
accel 0 0 -1
ad init
ad loaded
wait 1.2
swipe right
wait 0.5
shake 10 10
dump
press ad_close
shake 10 10
dump
