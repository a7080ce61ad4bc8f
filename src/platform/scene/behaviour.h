// A behaviour: game code attached to a scene object. Its moments, in order:
//   on_create   once, the first time its object is active in the hierarchy
//   on_enable   each time it becomes enabled on an active object
//   on_start    once, before its first frame
//   on_update   every frame while enabled on an active object
//   on_disable  each time it stops being enabled or its object stops being active
//   on_destroy  once, when its object is destroyed or the scene ends (only if it was created)
//   copy        what a clone of its object gets (Scene::clone): a behaviour that can be copied
//               returns a new one with its own fields; the default, none, leaves it out of clones
// Timed routines belong to the behaviour but live as long as its object is active: deactivating or
// destroying the object stops them; disabling only the behaviour does not.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/frame/routine.h"

namespace qs {

class Scene;
class SceneObject;
struct Services;

// What the frame's drawing takes a behaviour for. The scene keeps its cameras, sprite renderers and
// interface elements in lists of their own (Scene::for_each_drawn, for_each_element), so drawing
// walks those instead of casting every behaviour every frame. Each drawn class is a DrawnBehaviour
// of its own kind.
enum class Drawn : uint8_t { nothing, camera, sprite, rect, image, text, slider, toggle, button };

class Behaviour {
public:
    virtual ~Behaviour() = default;

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    Services& services() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool active_and_enabled() const;
    bool destroyed() const { return destroyed_; }
    Drawn drawn() const { return drawn_; }

    // A fresh behaviour with this one's fields, for a clone of its object; none when it cannot be copied.
    virtual std::shared_ptr<Behaviour> copy() const { return nullptr; }

    void start_routine(std::string_view name, Routine routine);  // logs and drops it on an inactive object
    void stop_routine(std::string_view name);
    void stop_all_routines();

protected:
    // For behaviours that are only data for the backends (pictures, texts, rects): they get no
    // on_start and no on_update, and the frame loop passes them by.
    void without_frames() { frames_ = false; }

    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_start() {}
    virtual void on_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

private:
    friend class Scene;
    template <Drawn kind>
    friend class DrawnBehaviour;

    SceneObject* object_ = nullptr;
    long creation_index_ = 0;
    int execution_order_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enable_delivered_ = false;  // on_enable ran and on_disable has not yet
    bool started_ = false;
    bool destroyed_ = false;
    bool frames_ = true;
    Drawn drawn_ = Drawn::nothing;
};

// A behaviour that is only data for the render backends (a camera, a sprite renderer, an interface
// element): drawn as `kind`, with no frames of its own.
template <Drawn kind>
class DrawnBehaviour : public Behaviour {
public:
    static constexpr Drawn drawn_kind = kind;

protected:
    DrawnBehaviour() {
        without_frames();
        drawn_ = kind;
    }
};

}  // namespace qs
