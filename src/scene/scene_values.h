// The values the scene gives the game, in one table a designer can read and tune.
#pragma once

struct SceneValues {
    // Shake threshold in g: how far a y reading must leave its running average. A brisk flick of the
    // wrist leaves it by well over half a g; 0.25 still catches a gentle shake.
    float peakLevel = 0.25f;
    bool canMine = true;
};
