// One frame of the game, in the one order every platform plays it: the input of the moment (the
// sensors' readings and the gestures' clock), what plays on the game's clock beside the scene (the
// house ads), the scene's step (which gives the audio its clock), what follows the step's writes
// (the store taking them in), then the list of what to draw.
// The desktop, the web build and the headless runner each supply these parts; what stays theirs is
// their clock, where their input comes from and whether and how a frame is presented.
#pragma once

#include "platform/scene/scene.h"

class FramePlatform {
public:
    virtual ~FramePlatform() = default;

    virtual void take_input(double now) = 0;
    virtual void advance_beside_scene(double /*frame_time*/) {}
    virtual void after_step() {}
    virtual void list_what_to_draw(const qs::Scene& /*scene*/) {}
};

inline void play_frame(qs::Scene& scene, FramePlatform& platform, double now, double frame_time) {
    platform.take_input(now);
    platform.advance_beside_scene(frame_time);
    scene.step(frame_time);
    platform.after_step();
    platform.list_what_to_draw(scene);
}
