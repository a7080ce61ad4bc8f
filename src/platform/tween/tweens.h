// Tweens: moving, rotating and shaking a transform over time with an easing, and optional start and
// completion callbacks. A tween starts at its first update after `start` (its start values are read
// and on_start runs then), advances by the frame time, and on completion sets its end value exactly
// and runs on_complete. `stop` kills tweens by name without completing them; a destroyed object's
// tweens are forgotten.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/tween/easing.h"

namespace qs {

struct TweenSpec {
    enum class Kind { MoveTo, MoveBy, RotateTo, ShakePosition };

    Transform* target = nullptr;
    Kind kind = Kind::MoveTo;
    Vec3 value{0, 0, 0};  // position, offset, Euler angles in degrees, or shake strength per axis
    float seconds = 0;
    float speed = 0;      // RotateTo: degrees per second; when set it decides the length instead of `seconds`
    bool local = false;   // local space instead of world space
    int vibrato = 10;     // ShakePosition: shakes per second
    Ease ease = Ease::Linear;
    std::string name;     // for `stop`
    std::function<void()> on_start;
    std::function<void()> on_complete;
};

TweenSpec move_to(Transform& target, Vec3 position, float seconds);
TweenSpec move_by(Transform& target, Vec3 offset, float seconds);
TweenSpec rotate_to_by_speed(Transform& target, Vec3 euler_degrees, float degrees_per_second);
TweenSpec shake_position(Transform& target, float seconds, Vec3 strength);

class Tweens {
public:
    Tweens() { running_.reserve(32); }

    void start(TweenSpec order);
    void stop(std::string_view name);
    bool running(std::string_view name) const;
    void forget(const Transform& target);
    void clear() { running_.clear(); }
    std::size_t size() const { return running_.size(); }
    void update(float frame_time);

private:
    struct Running {
        TweenSpec order;
        bool started = false;
        bool done = false;
        float elapsed = 0;
        Vec3 from{0, 0, 0};
        Vec3 change{0, 0, 0};
        uint32_t seed = 0;  // picks the shake's points, the same on every run
    };

    void begin(Running& tween);
    void apply(Running& tween, float progress);
    Vec3 read(const Running& tween) const;
    void write(Running& tween, Vec3 value);

    std::vector<Running> running_;
    uint32_t next_seed_ = 1;
};

}  // namespace qs
