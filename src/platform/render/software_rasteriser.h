// On a machine without a GPU the window is drawn by Mesa's software rasteriser, which starts a
// thread for every core and hands each frame's tiles out to all of them. For a 2D game in a
// phone-shaped window those hand-offs cost more CPU than the pixels: a mining frame at 540 x 960
// took 3.6 ms of CPU on 15 cores' threads and 2.0 ms on one, the same pixels. One thread for each
// 2.5 million pixels of the display keeps even a full-screen frame well inside 60 Hz.
#pragma once

namespace qs {

// The rasteriser's threads for a display of `display_pixels`, at most `cores`.
int software_rasteriser_threads(long display_pixels, int cores);

// Asks the software rasteriser for that many threads on the first display, unless the player set
// LP_NUM_THREADS; GPU drivers never read it. Call after SDL's video is up and before any other
// thread starts: it changes the environment.
void limit_software_rasteriser_threads();

}  // namespace qs
