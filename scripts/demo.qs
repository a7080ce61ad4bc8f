# A short game: the phone lies flat past the start-up cover, then six shakes break a cobblestone
# and collect it.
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
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 10
accel 0 -0.6 -1
frames 1
accel 0 0 -1
frames 10
dump
