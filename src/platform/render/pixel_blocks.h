// Pixel art drawn large: a picture made wholly of k x k blocks of one colour is the same picture as
// one pixel per block, in 1/k² of the memory, and sampled nearest over the same quad it shows the same
// pixels. The desktop renderer keeps such pictures at their block size.
#pragma once

namespace qs {

// The largest k from 2 to 32 that divides both sides and whose k x k blocks are each of one colour;
// 1 when there is none. `rgba` holds width x height pixels of four bytes, row after row.
int block_size(const unsigned char* rgba, int width, int height);

// Rewrites the picture in place as one pixel per k x k block: (width / k) x (height / k) pixels
// from the start of `rgba`.
void keep_one_pixel_per_block(unsigned char* rgba, int width, int height, int k);

// Whether every pixel is fully opaque: such a picture may be written over what lies under it
// instead of blended with it, the same pixels at less cost.
bool all_opaque(const unsigned char* rgba, int width, int height);

}  // namespace qs
