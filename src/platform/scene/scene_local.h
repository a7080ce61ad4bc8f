// Class state that lasts one scene: a static field shared by every instance of a class (a panel's
// side, a turn under way) that a new scene reads from its first value again, as a fresh start of
// the program has it. So a restart carries nothing of the scene before, whatever it ended in.
// What belongs to the program rather than to a scene is held by its owner outside the scene.
#pragma once

#include <cstdint>

#include "platform/scene/scene.h"

namespace qs {

template <class T>
class SceneLocal {
public:
    explicit SceneLocal(T first) : first_(first), value_(first) {}
    SceneLocal(const SceneLocal&) = delete;
    SceneLocal& operator=(const SceneLocal&) = delete;

    operator const T&() const { return current(); }
    SceneLocal& operator=(T value) {
        current() = value;
        return *this;
    }

private:
    T& current() const {
        const uint64_t scene = Scene::current() ? Scene::current()->id() : 0;
        if (scene != scene_) {
            scene_ = scene;
            value_ = first_;
        }
        return value_;
    }

    const T first_;
    mutable T value_;
    mutable uint64_t scene_ = 0;
};

}  // namespace qs
