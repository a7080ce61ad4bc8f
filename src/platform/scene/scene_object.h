// A scene object: a name, an optional tag, a transform, an active flag, a parent and children, and
// the behaviours attached to it. Objects are made, activated and destroyed through their Scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

namespace qs {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return hierarchy_active_; }
    void set_active(bool active);
    bool destroyed() const { return destroyed_; }

    SceneObject* parent() const { return parent_; }
    void set_parent(SceneObject* parent);  // keeps the world position and rotation (Scene::set_parent)
    SceneObject& root();                   // the topmost ancestor; the object itself when it has no parent
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    SceneObject* find_child(std::string_view name) const;  // a direct child by name

    template <class T>
    T* get() const {
        for (const auto& behaviour : behaviours_)
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }
    // Its first behaviour of a drawn class T (Behaviour's Drawn), found by its kind without a cast.
    template <class T>
    T* get_drawn() const {
        for (const auto& behaviour : behaviours_)
            if (behaviour->drawn() == T::drawn_kind) return static_cast<T*>(behaviour.get());
        return nullptr;
    }
    const std::vector<std::shared_ptr<Behaviour>>& behaviours() const { return behaviours_; }

private:
    friend class Scene;

    Scene* scene_;
    std::string name_;
    std::string tag_;
    Transform transform_;
    bool active_self_ = true;
    bool hierarchy_active_ = true;  // itself and every parent active; kept by the scene
    bool destroyed_ = false;
    double destroy_at_ = -1;  // clock time of a delayed destroy; negative when none is pending
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::shared_ptr<Behaviour>> behaviours_;
};

}  // namespace qs
