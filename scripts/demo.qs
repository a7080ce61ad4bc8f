# A short game: the phone lies flat past the start-up cover, then four shakes break a cobblestone
# and collect it: three dig it, the fourth breaks it.
accel 0 0 -1
frames 90
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 10
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 10
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 10
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 10
dump
