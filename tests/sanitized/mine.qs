# Past the start-up cover, then six shakes a few frames apart: six units of the first block.
accel 0 0 -1
wait 1.2
shake 6 20
