/*
 * Owns the objects and behaviours of a scene and drives their lifecycle. Changes to activity,
 * enabling and parents come through here, so each callback is paired with a flag on the behaviour
 * that keeps it from being delivered twice. A step runs starts, updates, routines and tweens, and
 * only then removes destroyed objects and merges behaviours attached meanwhile. The start queue,
 * update list and drawn lists hold plain pointers; the shared pointers in the scene's and the
 * objects' lists keep those behaviours alive, which fixes the order of cleanup.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/system/log.h"

namespace qs {

Scene::Scene(Services services)
    : id_(next_id_++), services_(services), routines_(time_, frame_) {
    to_start_.reserve(64);
    starting_.reserve(64);
    activation_changes_.reserve(64);
    updating_.reserve(256);
    for (auto& list : drawn_) list.reserve(512);  // adds during play (arrows, bits) stay within it
    current_ = this;
}

Scene::~Scene() {
    end();
    // A newer scene may have become the current one already; ending an older one must not clear
    // it.
    if (current_ == this) current_ = nullptr;
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        object.transform_.set_parent(&parent->transform_);
        // A new object has no behaviours to notify, so the parent's state is simply taken over
        // without settle_activation().
        object.hierarchy_active_ = parent->hierarchy_active_;
    }
    return object;
}

void Scene::attach(SceneObject& object, std::shared_ptr<Behaviour> behaviour) {
    // Taken before the pointer is moved away; the object's own list keeps the behaviour alive.
    // Before load() nothing is called, as load() delivers the first callbacks.
    Behaviour& added = *behaviour;
    attach_quietly(object, std::move(behaviour));
    if (loaded_) create_and_enable(added);
}

void Scene::attach_quietly(SceneObject& object, std::shared_ptr<Behaviour> behaviour) {
    behaviour->object_ = &object;
    behaviour->creation_index_ = next_creation_index_++;
    object.behaviours_.push_back(behaviour);
    list_drawn(*behaviour);
    // During a step the behaviour waits in added_ until merge_added(). It can be created, enabled
    // and even started in that frame, but gets its first on_update in a later one.
    if (in_frame_) {
        added_.push_back(std::move(behaviour));
    } else {
        behaviours_.push_back(std::move(behaviour));
    }
}

SceneObject& Scene::clone(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    std::vector<Behaviour*> copied;
    SceneObject& copy = copy_tree(original, parent, copied);
    // The whole tree is copied and placed before any callback, so on_create already sees the
    // clone's final position and all its children.
    copy.transform_.set_position(position);
    copy.transform_.set_rotation(rotation);
    if (loaded_)
        for (Behaviour* behaviour : copied) create_and_enable(*behaviour);
    return copy;
}

SceneObject& Scene::copy_tree(const SceneObject& original, SceneObject* parent, std::vector<Behaviour*>& copied) {
    SceneObject& copy = create(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.active_self_ = original.active_self_;
    // Replaces what create() took from the parent: a copy of an object switched off itself stays
    // inactive even under an active parent.
    copy.hierarchy_active_ = original.active_self_ && (!parent || parent->hierarchy_active_);
    copy.transform_.set_local_position(original.transform_.local_position());
    copy.transform_.set_local_rotation(original.transform_.local_rotation());
    copy.transform_.set_local_scale(original.transform_.local_scale());
    for (const auto& behaviour : original.behaviours_) {
        std::shared_ptr<Behaviour> fresh = behaviour->copy();
        if (!fresh) continue;
        // The copy keeps the original's fields and settings, never its place in the lifecycle.
        fresh->enabled_ = behaviour->enabled_;
        fresh->execution_order_ = behaviour->execution_order_;
        // A copy made from a running behaviour would otherwise carry its flags along and never get
        // on_create or on_start.
        fresh->created_ = fresh->enable_delivered_ = fresh->started_ = fresh->destroyed_ = false;
        copied.push_back(fresh.get());
        attach_quietly(copy, std::move(fresh));
    }
    for (const SceneObject* child : original.children_) copy_tree(*child, &copy, copied);
    return copy;
}

// The creation index makes the order total, so plain sorts (which allocate nothing) are stable.
bool Scene::runs_before(const Behaviour* a, const Behaviour* b) {
    if (a->execution_order_ != b->execution_order_) return a->execution_order_ < b->execution_order_;
    return a->creation_index_ < b->creation_index_;
}

void Scene::list_drawn(Behaviour& behaviour) {
    std::size_t list = list_of(behaviour.drawn_);
    if (list == none_listed) return;
    auto& listed = drawn_[list];
    // Inserts in place to keep the list sorted. With orders 0, 0, 5 listed, a new behaviour of
    // order 0 goes third, since its creation index is the highest. Unlike the update list, this
    // takes effect at once, even during a step.
    listed.insert(std::upper_bound(listed.begin(), listed.end(), &behaviour, runs_before), &behaviour);
}

void Scene::set_execution_order(Behaviour& behaviour, int order) {
    behaviour.execution_order_ = order;
    std::sort(behaviours_.begin(), behaviours_.end(),
              [](const auto& a, const auto& b) { return runs_before(a.get(), b.get()); });
    for (auto& list : drawn_) std::sort(list.begin(), list.end(), runs_before);
    // The update loop walks updating_, not behaviours_, so sorting here does not disturb it; a
    // change made in on_update counts from the next step.
    updating_stale_ = true;
}

// Keeps one behaviour's exception from stopping the others. Callers set the lifecycle flag before
// calling, so a moment that failed counts as delivered and is not tried again.
template <class Moment>
void Scene::guarded(Behaviour& behaviour, const char* moment, Moment call) {
    try {
        call();
    } catch (const std::exception& error) {
        log_error(std::string(moment) + " of " + behaviour.object().name() + " failed: " + error.what());
    } catch (...) {
        log_error(std::string(moment) + " of " + behaviour.object().name() + " failed");
    }
}

bool Scene::findable(const Behaviour& behaviour) {
    return !behaviour.destroyed_ && behaviour.object_->active_in_hierarchy();
}

// Brings a behaviour as far as its state allows, and may be called repeatedly: the flags make
// finished parts no-ops. A disabled behaviour on an active object is created but not enabled.
void Scene::create_and_enable(Behaviour& behaviour) {
    if (behaviour.destroyed_ || !behaviour.object_->active_in_hierarchy()) return;
    if (!behaviour.created_) {
        behaviour.created_ = true;
        guarded(behaviour, "on_create", [&] { behaviour.on_create(); });
    }
    // Activity is checked again because on_create may have switched the object off.
    if (behaviour.enabled_ && !behaviour.enable_delivered_ && behaviour.object_->active_in_hierarchy()) {
        behaviour.enable_delivered_ = true;
        // Queued until it has started. If it is disabled before its turn, start_pending() drops
        // the entry, and the next enabling queues it again.
        if (!behaviour.started_ && behaviour.frames_) to_start_.push_back(&behaviour);
        guarded(behaviour, "on_enable", [&] { behaviour.on_enable(); });
    }
}

// The behaviours that have frames of their own, in execution order: the interface's pictures and
// texts, a good part of the scene, have none, and the frame loop passes them by.
void Scene::refresh_updating() {
    updating_.clear();
    for (const auto& behaviour : behaviours_)
        if (behaviour->frames_) updating_.push_back(behaviour.get());
    updating_stale_ = false;
}

void Scene::start_pending() {
    // A start may enable more behaviours; they start in this frame too, after the ones before them.
    while (!to_start_.empty()) {
        // Callbacks append to to_start_ while this batch is walked, so the two must be separate
        // lists. Swapping also keeps the reserved memory of both.
        std::swap(to_start_, starting_);
        std::sort(starting_.begin(), starting_.end(), runs_before);
        for (Behaviour* behaviour : starting_) {
            // Enabling, disabling and enabling again before the start queues a behaviour twice;
            // the second entry is skipped here.
            if (behaviour->started_ || !behaviour->active_and_enabled()) continue;
            behaviour->started_ = true;
            guarded(*behaviour, "on_start", [&] { behaviour->on_start(); });
        }
        starting_.clear();
    }
}

void Scene::load() {
    loaded_ = true;
    // Creation gets a pass of its own, so behaviours active from the outset are created before the
    // second pass starts enabling.
    for (auto& behaviour : behaviours_) {
        if (behaviour->created_ || !behaviour->object_->active_in_hierarchy()) continue;
        behaviour->created_ = true;
        guarded(*behaviour, "on_create", [&] { behaviour->on_create(); });
    }
    for (auto& behaviour : behaviours_) create_and_enable(*behaviour);
}

// The clock moves first, so everything in the frame sees the new time. Input is delivered before
// starts and updates, which can therefore react to it in the same frame.
void Scene::step(double frame_time) {
    in_frame_ = true;
    ++frame_;
    frame_time_ = frame_time;
    time_ += frame_time;

    if (services_.audio) services_.audio->advance(time_);
    if (services_.input) {
        services_.input->start_frame_motion(frame_time);
        services_.input->deliver_pending();
    }
    start_pending();
    if (updating_stale_) refresh_updating();
    for (Behaviour* behaviour : updating_) {
        // Checked at each turn, since an earlier update may have disabled this one. A behaviour
        // first enabled during the loop has not started and waits for the next step.
        if (!behaviour->started_ || !behaviour->active_and_enabled()) continue;
        guarded(*behaviour, "on_update", [&] { behaviour->on_update(); });
    }
    routines_.run_frame_waits();
    tweens_.update(float(frame_time));
    routines_.run_end_of_frame();

    in_frame_ = false;
    // Destroys come before the merge, so a behaviour added to an object that dies in the same
    // frame is cleaned up without ever joining behaviours_.
    carry_out_destroys();
    merge_added();
}

void Scene::merge_added() {
    if (added_.empty()) return;
    for (auto& behaviour : added_) behaviours_.push_back(std::move(behaviour));
    updating_stale_ = true;
    added_.clear();
    std::sort(behaviours_.begin(), behaviours_.end(),
              [](const auto& a, const auto& b) { return runs_before(a.get(), b.get()); });
}

void Scene::deactivate(Behaviour& behaviour) {
    // Routines follow the object's activity, so they stop even when the behaviour was already
    // disabled and gets no on_disable. set_enabled() leaves them running for the same reason.
    routines_.stop_all(behaviour);
    if (!behaviour.enable_delivered_) return;
    behaviour.enable_delivered_ = false;
    guarded(behaviour, "on_disable", [&] { behaviour.on_disable(); });
}

void Scene::set_enabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled_ == enabled) return;
    behaviour.enabled_ = enabled;
    // Here only the flag changes; create_and_enable() reads it once the scene loads or the object
    // becomes active.
    if (!loaded_ || !behaviour.object_->active_in_hierarchy()) return;
    if (enabled) {
        create_and_enable(behaviour);
    } else if (behaviour.enable_delivered_) {
        behaviour.enable_delivered_ = false;
        guarded(behaviour, "on_disable", [&] { behaviour.on_disable(); });
    }
}

void Scene::set_active(SceneObject& object, bool active) {
    if (object.active_self_ == active) return;
    object.active_self_ = active;
    settle_activation(object);
}

void Scene::set_parent(SceneObject& object, SceneObject* parent) {
    // Walks up from the new parent. Meeting the object there would close a loop, in which root()
    // would never end. The check comes before any change, so a throw leaves the hierarchy as it
    // was.
    for (const SceneObject* at = parent; at; at = at->parent_)
        if (at == &object) throw std::invalid_argument(object.name_ + " cannot be moved under itself");
    if (object.parent_ == parent) return;
    // Read under the old parent and written back under the new one, so the object keeps its place
    // and rotation; scale is not written back.
    Vec3 position = object.transform_.position();
    Quat rotation = object.transform_.rotation();
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = parent;
    if (parent) parent->children_.push_back(&object);
    object.transform_.set_parent(parent ? &parent->transform_ : nullptr);
    object.transform_.set_position(position);
    object.transform_.set_rotation(rotation);
    settle_activation(object);
}

void Scene::settle_activation(SceneObject& object) {
    // Every object's state is settled first, so no behaviour sees a half-changed hierarchy. The
    // list is shared by nested calls (a behaviour's on_enable may activate more): each uses and then
    // drops its own tail.
    const std::size_t from = activation_changes_.size();
    mark_activation(object, activation_changes_);
    const std::size_t to = activation_changes_.size();
    // Indexes rather than iterators, because a nested call may grow the list and move it.
    for (std::size_t i = from; loaded_ && i < to; ++i) {
        SceneObject* at = activation_changes_[i];
        for (auto& behaviour : at->behaviours_) {
            // The state is read now, not when it was recorded: an earlier callback may have
            // switched the object back.
            if (at->hierarchy_active_) {
                create_and_enable(*behaviour);
            } else {
                deactivate(*behaviour);
            }
        }
    }
    activation_changes_.resize(from);
}

void Scene::mark_activation(SceneObject& object, std::vector<SceneObject*>& changed) {
    bool now_active = object.active_self_ && (!object.parent_ || object.parent_->hierarchy_active_);
    // When an object's own result stays the same, nothing below it can change either, so the walk
    // stops there.
    if (now_active == object.hierarchy_active_) return;
    object.hierarchy_active_ = now_active;
    changed.push_back(&object);
    for (SceneObject* child : object.children_) mark_activation(*child, changed);
}

void Scene::destroy(SceneObject& object, double delay) {
    if (object.destroyed_) return;
    // Only notes the time; the object lives on until the end of a step. The earliest request wins:
    // at time 10, a delay of 5 gives 15, a later delay of 2 gives 12, and one of 8 changes
    // nothing. A negative destroy_at_ means none was asked for.
    double at = time_ + std::max(0.0, delay);
    if (object.destroy_at_ < 0 || at < object.destroy_at_) object.destroy_at_ = at;
    destroys_pending_ = true;
}

void Scene::mark_destroyed(SceneObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    for (SceneObject* child : object.children_) mark_destroyed(*child);
}

void Scene::carry_out_destroys() {
    if (!destroys_pending_) return;
    destroys_pending_ = false;
    for (auto& object : objects_) {
        if (object->destroy_at_ < 0 || object->destroyed_) continue;
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // put a destroy off by one frame.
        if (object->destroy_at_ <= time_ + 1e-9) {
            mark_destroyed(*object);
        } else {
            destroys_pending_ = true;  // a delayed one is still to come
        }
    }
    // Entries are dropped while their behaviours still exist, as the test reads through plain
    // pointers.
    std::erase_if(to_start_, [](const Behaviour* behaviour) { return behaviour->object_->destroyed_; });
    for (auto* list : {&behaviours_, &added_}) {
        for (auto& behaviour : *list) {
            if (!behaviour->object_->destroyed_ || behaviour->destroyed_) continue;
            deactivate(*behaviour);
            behaviour->destroyed_ = true;
            if (behaviour->created_) guarded(*behaviour, "on_destroy", [&] { behaviour->on_destroy(); });
        }
        std::erase_if(*list, [](const auto& behaviour) { return behaviour->destroyed_; });
        updating_stale_ = true;
    }
    // The objects' own lists still hold the destroyed behaviours here, so these pointers can be
    // read; clearing those lists further down releases that share.
    for (auto& list : drawn_) std::erase_if(list, [](const Behaviour* behaviour) { return behaviour->destroyed_; });
    for (auto& object : objects_) {
        if (!object->destroyed_) continue;
        tweens_.forget(object->transform_);
        // A parent that dies too needs no unlinking.
        if (object->parent_ && !object->parent_->destroyed_) std::erase(object->parent_->children_, object.get());
        object->behaviours_.clear();
    }
    std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

// Repeated calls do nothing, so the destructor may follow an explicit end. Objects go last because
// on_disable, on_destroy and the error log still reach them through the behaviours.
void Scene::end() {
    if (ended_) return;
    ended_ = true;
    for (auto& behaviour : behaviours_) {
        deactivate(*behaviour);
        behaviour->destroyed_ = true;
        if (behaviour->created_) guarded(*behaviour, "on_destroy", [&] { behaviour->on_destroy(); });
    }
    tweens_.clear();
    to_start_.clear();
    updating_.clear();
    for (auto& list : drawn_) list.clear();
    behaviours_.clear();
    added_.clear();
    objects_.clear();
}

// Finds active objects only, whereas find() also returns inactive ones. Both give the earliest
// created match, including one whose destroy is still pending.
SceneObject* Scene::find_with_tag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (!object->destroyed_ && object->tag_ == tag && object->active_in_hierarchy()) return object.get();
    return nullptr;
}

SceneObject* Scene::find(std::string_view name) const {
    for (const auto& object : objects_)
        if (!object->destroyed_ && object->name_ == name) return object.get();
    return nullptr;
}

// --- SceneObject and Behaviour, whose changes all go through the scene ---

void SceneObject::set_active(bool active) { scene_->set_active(*this, active); }
void SceneObject::set_parent(SceneObject* parent) { scene_->set_parent(*this, parent); }

SceneObject& SceneObject::root() {
    SceneObject* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

// Looks at direct children only, active or not.
SceneObject* SceneObject::find_child(std::string_view name) const {
    for (SceneObject* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Scene& Behaviour::scene() const { return object_->scene(); }
Services& Behaviour::services() const { return object_->scene().services(); }

void Behaviour::set_enabled(bool enabled) { scene().set_enabled(*this, enabled); }

bool Behaviour::active_and_enabled() const {
    return enabled_ && !destroyed_ && !object_->destroyed() && object_->active_in_hierarchy();
}

void Behaviour::start_routine(std::string_view name, Routine routine) {
    // Only the object's activity counts: a disabled behaviour on an active object may still start
    // routines.
    if (!object_->active_in_hierarchy()) {
        log_error("routine " + std::string(name) + " not started: " + object_->name() + " is inactive");
        return;
    }
    scene().routines().start(*this, name, std::move(routine));
}

void Behaviour::stop_routine(std::string_view name) { scene().routines().stop(*this, name); }
void Behaviour::stop_all_routines() { scene().routines().stop_all(*this); }

}  // namespace qs
