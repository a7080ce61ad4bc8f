// The base of the three managers: `T::I()` returns the one instance of T in the running scene, or
// none. The lookup is lazy and cached; it never creates an instance. Once the base destruction
// handler has run for T, `I()` returns none for the rest of that scene's life. A new scene (the game
// started again) begins with fresh lookups, as a new run of the app would.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/scene/scene.h"
#include "platform/system/log.h"

template <class T>
class Singleton : public qs::Behaviour {
public:
    static T* I() {
        refresh_for_current_scene();
        if (applicationIsQuitting) return nullptr;
        std::lock_guard<std::mutex> guard(_lock);
        std::shared_ptr<T> instance = _instance.lock();
        if (!instance || instance->destroyed()) {
            qs::Scene* scene = qs::Scene::current();
            instance = scene ? scene->find_first<T>() : nullptr;
            _instance = instance;
            if (scene && scene->count<T>() >= 2)
                qs::log_error("[Singleton] Something went really wrong  - there should never be more than 1 "
                              "singleton! Reopenning the scene might fix it.");
        }
        return instance.get();
    }

    // The instance, for a step that cannot do without it: a scene that has none (a defect of the
    // scene, or its end once T is gone) is a std::logic_error, never a read through an empty pointer.
    static T& Required() {
        if (T* instance = I()) return *instance;
        throw std::logic_error(std::string("the running scene has no ") + typeid(T).name());
    }

protected:
    // Managers that declare their own replace this one, and so never set the flag.
    void on_destroy() override { applicationIsQuitting = true; }

private:
    static void refresh_for_current_scene() {
        uint64_t id = qs::Scene::current() ? qs::Scene::current()->id() : 0;
        if (id == _scene_id) return;
        _scene_id = id;
        _instance.reset();
        applicationIsQuitting = false;
    }

    static inline std::weak_ptr<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
    static inline uint64_t _scene_id = 0;
};
