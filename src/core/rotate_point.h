// The carousel pivot. Everyone else sees it as IRotatePoint: its two events and `Rotate`.
// RotatePoint turns its scene object, and with it the tools that are its children, one step left or
// right, announcing the start and the end of each turn. `IsRotating` is the carousel's lock: held
// from a turn's start to its end, and also by the bow while drawn and by an enabled swipedetector.
#pragma once

#include <string_view>

#include "core/enums.h"
#include "platform/events/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

class IRotatePoint : public qs::Behaviour {
public:
    using RotateEvent = qs::Event<qs::Behaviour&, const qs::EventArgs&>;

    // `owner` identifies the handler for removal; a behaviour passes itself.
    virtual void add_OnStartRotate(const void* owner, RotateEvent::Handler handler) = 0;
    virtual void remove_OnStartRotate(const void* owner) = 0;
    virtual void add_OnFinishRotate(const void* owner, RotateEvent::Handler handler) = 0;
    virtual void remove_OnFinishRotate(const void* owner) = 0;
    virtual void Rotate(direction direction) = 0;
};

class RotatePoint : public IRotatePoint {
public:
    static inline bool IsRotating = false;
    float RotationSpeed = 90;  // degrees per second

    void add_OnStartRotate(const void* owner, RotateEvent::Handler handler) override;
    void remove_OnStartRotate(const void* owner) override;
    void add_OnFinishRotate(const void* owner, RotateEvent::Handler handler) override;
    void remove_OnFinishRotate(const void* owner) override;
    void Rotate(direction direction) override;

    qs::Vec3 GetRotation(direction direction) const;  // the target Euler angles of one step

protected:
    virtual void FireOnStartRotating();
    virtual void FireOnFinishRotating();
    void on_destroy() override;

private:
    static constexpr std::string_view tween_name = "RotatePoint";

    RotateEvent OnStartRotate;
    RotateEvent OnFinishRotate;
};
