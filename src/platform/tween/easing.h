// Easings: stateless functions of progress in [0, 1] to eased progress (0 at 0, 1 at 1).
#pragma once

namespace qs {

enum class Ease { Linear, QuadOut, CubicOut, BackOut, ExpoOut };

float ease(Ease curve, float progress);

}  // namespace qs
