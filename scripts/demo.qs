# A short game: the phone lies flat, then six shakes break a cobblestone and collect it.
accel 0 0 -1
frames 60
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
