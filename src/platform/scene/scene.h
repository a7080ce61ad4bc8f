// The scene: every scene object and behaviour, the frame loop, the routines and the tweens.
//
// Loading: `load` runs on_create for every behaviour on an active object, then on_enable for every
// enabled one, both in execution order (the order set with `set_execution_order`, then the order of
// adding). The same order holds for on_start and on_update in every frame.
//
// One frame (`step`): the clock advances and the audio backend is given it; queued input is
// delivered; behaviours not yet started get on_start; enabled behaviours get on_update; routines
// waiting for a frame or for seconds resume; the tweens advance; routines waiting for the end of the frame resume; due and requested destroys are
// carried out (on_disable, then on_destroy, per behaviour).
//
// Mid-frame changes: an object or behaviour added during a frame is created and enabled at once,
// and starts and updates from the next frame on. A destroy requested during a frame is carried out
// at its end (the object still takes part in that frame). Deactivation and enabling act at once.
//
// Clones (`clone`): a copy of an object with its name, tag, active flag, local scale and its
// children, each with the behaviours that can copy themselves (Behaviour::copy), enabled as the
// originals are. The whole copy is built first; then, if it is active, every copied behaviour gets
// on_create and on_enable at once, in the order of the originals, and on_start before its first
// update. Routines and tweens of the original are not copied.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame/routines.h"
#include "platform/services.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"

namespace qs {

class Scene {
public:
    explicit Scene(Services services);
    ~Scene();  // ends the scene if it was not ended yet
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that is running, for lookups that have no object at hand (the managers' accessors).
    static Scene* current() { return current_; }
    // Changes with every scene made in this process: cached lookups of an old scene are stale.
    uint64_t id() const { return id_; }

    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    template <class T, class... Args>
    T& add(SceneObject& object, Args&&... args) {
        auto behaviour = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *behaviour;
        attach(object, std::move(behaviour));
        return added;
    }
    // A copy of `original` at the world `position` and `rotation`, under `parent` (none: the root).
    SceneObject& clone(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    // Before `load` only: behaviours with a lower order act first in every moment.
    void set_execution_order(Behaviour& behaviour, int order);

    void load();
    void step(double frame_time);
    void end();  // every behaviour disabled and destroyed, in execution order

    void destroy(SceneObject& object, double delay = 0);
    void set_active(SceneObject& object, bool active);
    // Moves `object` under `parent` (none: to the root), keeping its world position and rotation;
    // its behaviours are enabled or disabled when that changes whether it is active in the hierarchy.
    // Throws std::invalid_argument when `parent` is the object itself or one of its descendants.
    void set_parent(SceneObject& object, SceneObject* parent);
    void set_enabled(Behaviour& behaviour, bool enabled);

    // What the scene holds, for the checks that nothing is left behind.
    std::size_t object_count() const { return objects_.size(); }
    std::size_t behaviour_count() const { return behaviours_.size() + added_.size(); }

    double time() const { return time_; }
    double frame_time() const { return frame_time_; }
    long frame_count() const { return frame_; }

    template <class T>
    std::shared_ptr<T> find_first() const {
        for (const auto& behaviour : behaviours_)
            if (auto found = std::dynamic_pointer_cast<T>(behaviour); found && findable(*found)) return found;
        for (const auto& behaviour : added_)
            if (auto found = std::dynamic_pointer_cast<T>(behaviour); found && findable(*found)) return found;
        return nullptr;
    }
    template <class T>
    int count() const {
        int found = 0;
        for (const auto* list : {&behaviours_, &added_})
            for (const auto& behaviour : *list)
                if (dynamic_cast<T*>(behaviour.get()) && findable(*behaviour)) ++found;
        return found;
    }
    template <class T>
    std::vector<T*> find_all() const {
        std::vector<T*> found;
        for (const auto* list : {&behaviours_, &added_})
            for (const auto& behaviour : *list)
                if (auto* match = dynamic_cast<T*>(behaviour.get()); match && findable(*behaviour))
                    found.push_back(match);
        return found;
    }
    // Calls `visit` with every live behaviour of type T on an active object, in execution order;
    // allocates nothing, for the frame loop's own passes (drawing, hit tests).
    template <class T, class Visit>
    void for_each(Visit&& visit) const {
        for (const auto* list : {&behaviours_, &added_})
            for (const auto& behaviour : *list)
                if (auto* match = dynamic_cast<T*>(behaviour.get()); match && findable(*behaviour)) visit(*match);
    }
    // The frame's drawing walks (Behaviour's Drawn): `visit` gets every live behaviour of the drawn
    // class T (Camera, SpriteRenderer) on an active object, in execution order, as for_each would, from
    // a list the scene keeps as behaviours are added and destroyed: no cast, no allocation.
    template <class T, class Visit>
    void for_each_drawn(Visit&& visit) const {
        static_assert(list_of(T::drawn_kind) != none_listed, "a kind the scene keeps no list of");
        for (Behaviour* behaviour : drawn_[list_of(T::drawn_kind)])
            if (findable(*behaviour)) visit(static_cast<T&>(*behaviour));
    }
    // The same over the interface elements (images, texts, sliders, toggles, buttons), one list since
    // they are drawn in execution order whatever their kind; Behaviour::drawn tells them apart.
    template <class Visit>
    void for_each_element(Visit&& visit) const {
        for (Behaviour* behaviour : drawn_[list_of(Drawn::image)])
            if (findable(*behaviour)) visit(*behaviour);
    }
    SceneObject* find_with_tag(std::string_view tag) const;  // the first active object with that tag
    SceneObject* find(std::string_view name) const;          // the first object with that name

    Services& services() { return services_; }
    Routines& routines() { return routines_; }
    Tweens& tweens() { return tweens_; }

private:
    void attach(SceneObject& object, std::shared_ptr<Behaviour> behaviour);
    void attach_quietly(SceneObject& object, std::shared_ptr<Behaviour> behaviour);  // no moments yet
    SceneObject& copy_tree(const SceneObject& original, SceneObject* parent, std::vector<Behaviour*>& copied);
    static bool findable(const Behaviour& behaviour);
    static bool runs_before(const Behaviour* a, const Behaviour* b);  // execution order
    // The index in drawn_ of the list that keeps behaviours drawn as `what`; none_listed for those
    // that are not walked (the rects, which their elements look up).
    static constexpr std::size_t none_listed = 3;
    static constexpr std::size_t list_of(Drawn what) {
        switch (what) {
        case Drawn::camera: return 0;
        case Drawn::sprite: return 1;
        case Drawn::image:
        case Drawn::text:
        case Drawn::slider:
        case Drawn::toggle:
        case Drawn::button: return 2;
        case Drawn::nothing:
        case Drawn::rect: break;
        }
        return none_listed;
    }
    void list_drawn(Behaviour& behaviour);
    void create_and_enable(Behaviour& behaviour);
    void deactivate(Behaviour& behaviour);
    void settle_activation(SceneObject& object);  // after its own or a parent's activity changed
    void mark_activation(SceneObject& object, std::vector<SceneObject*>& changed);
    void start_pending();
    void refresh_updating();
    void mark_destroyed(SceneObject& object);
    void carry_out_destroys();
    void merge_added();

    template <class Moment>
    void guarded(Behaviour& behaviour, const char* moment, Moment call);

    static inline Scene* current_ = nullptr;
    static inline uint64_t next_id_ = 1;

    uint64_t id_;
    Services services_;
    double time_ = 0;
    double frame_time_ = 0;
    long frame_ = 0;
    long next_creation_index_ = 0;
    bool loaded_ = false;
    bool in_frame_ = false;
    bool ended_ = false;
    bool destroys_pending_ = false;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<std::shared_ptr<Behaviour>> behaviours_;  // execution order
    std::vector<std::shared_ptr<Behaviour>> added_;       // added during the current frame
    std::vector<Behaviour*> to_start_;                    // enabled, not yet started
    std::vector<Behaviour*> updating_;                    // those of behaviours_ with frames of their own
    bool updating_stale_ = true;
    std::vector<Behaviour*> starting_;
    std::array<std::vector<Behaviour*>, none_listed> drawn_;  // by list_of, each in execution order
    std::vector<SceneObject*> activation_changes_;
    Routines routines_;
    Tweens tweens_;
};

}  // namespace qs
