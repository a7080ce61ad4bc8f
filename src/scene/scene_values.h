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
    float tool_picture_scale = 1.15f;
    // Where the tool in front is seen: this far right of and below its ring point, across the
    // camera's view (x right, y up, world units), so it is held under the block's lower right
    // corner, the block showing whole above it and the tool clear of the screen's right edge. Its
    // arrows leave from there too.
    qs::Vec3 tool_held_at{0.86f, -1.0f, 0};
    // The block being mined hangs this far above the ring's centre, so the tool in front swings up
    // at its lower half instead of hiding it.
    float target_height = 1.8f;
    // Where the bow in front stands in the space of its arrows' numbers (their spawn points lie
    // around x = 1, z = -7): the first arrow leaves just before it, so it is seen leaving the bow,
    // and flies at the bow's depth to x = -8.
    qs::Vec3 arrow_origin_from_bow{1.6f, 0.4f, -7.6f};
    qs::Vec3 arrow_flight_end{-8, 0, 0};  // the bow's own destination, in those numbers
    // Where an arrow strikes: in front of the head's middle as seen, at the bow's depth, in the
    // camera's axes from the ring point, as `tool_held_at`. The arrows' space is turned and shrunk so
    // that the bow's flight ends there: every arrow is seen to fly up into the head.
    qs::Vec3 arrow_aim{0, 0.62f, 0};
};
