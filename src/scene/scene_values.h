// The values the scene gives the game, in one table a designer can read and tune.
#pragma once

#include "platform/scene/transform.h"

struct SceneValues {
    // Shake threshold in g: how far a y reading must leave its running average. A brisk flick of the
    // wrist leaves it by well over half a g; 0.25 still catches a gentle shake.
    float peakLevel = 0.25f;
    // Degrees per second of a carousel turn: a step of 45 degrees takes 0.3 s, quick enough to
    // swipe on at once, slow enough to see the ring turn.
    float RotationSpeed = 150;
    // The ring is centred on the pivot only while the pivot's height is 0 and its depth equals it.
    qs::Vec3 carousel_pivot{0, 0, 0};
    // The tools' pictures are drawn this many times their pixel size: the one in front then stands
    // out against the block behind it.
    float tool_picture_scale = 1.3f;
    // Where the tool in front is seen: this far right of and below its ring point, across the
    // camera's view (x right, y up, world units), so it is held at the block's lower right corner
    // and the block shows whole. Its arrows leave from there too.
    qs::Vec3 tool_held_at{0.99f, -0.66f, 0};
    // The block being mined hangs this far above the ring's centre, so the tool in front swings up
    // at its lower half instead of hiding it.
    float target_height = 1.8f;
    // Where the bow in front stands in the space of its arrows' numbers (their spawn points lie
    // around x = 1, z = -7): the first arrow leaves just before it and to its left, so it is seen
    // leaving the bow, and flies at the bow's depth to x = -8, out of the view on the left.
    qs::Vec3 arrow_origin_from_bow{1.6f, 0.4f, -7.6f};
    // The bow's flight numbers are laid out for a camera much further off than ours: shrunk to a
    // quarter, an arrow crosses the view in its flight instead of leaving it in a frame.
    float arrow_space_scale = 0.25f;
};
