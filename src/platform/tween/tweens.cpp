/*
 * Runs a list of tweens that write a start value plus an eased change to their transforms. The
 * free functions only fill in a TweenSpec; start queues it, and update begins it, advances it and
 * erases it once done. stop and forget just set the done flag, so the list keeps its indices while
 * callbacks run inside update. Values are written absolutely, so when two tweens move the same
 * target, the later in the list wins.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/random/random.h"

namespace qs {
namespace {
// The shorter way from one angle to another, in (-180, 180].
float shortest_turn(float from, float to) {
    // fmod keeps the sign of the difference: 10 to 350 gives 340, then -20; exactly -180 becomes
    // 180.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

TweenSpec spec_of(TweenSpec::Kind kind, Transform& target, Vec3 value, float seconds) {
    TweenSpec order;
    order.kind = kind;
    order.target = &target;
    order.value = value;
    order.seconds = seconds;
    return order;
}

// A pseudo-random offset in [-1, 1] per axis from three random numbers.
Vec3 shake_offset(uint32_t a, uint32_t b, uint32_t c) {
    // 0 gives -1, 1000 gives 0 and 2000 gives 1, in steps of 0.001.
    auto unit = [](uint32_t bits) { return float(bits % 2001u) / 1000.0f - 1.0f; };
    return Vec3(unit(a), unit(b), unit(c));
}
}  // namespace

TweenSpec move_to(Transform& target, Vec3 position, float seconds) {
    return spec_of(TweenSpec::Kind::MoveTo, target, position, seconds);
}
// The offset counts from where the target stands at the first update, not at this call.
TweenSpec move_by(Transform& target, Vec3 offset, float seconds) {
    return spec_of(TweenSpec::Kind::MoveBy, target, offset, seconds);
}
// The length stays 0 here, as the angle to cover is known only when begin has read the start
// angles.
TweenSpec rotate_to_by_speed(Transform& target, Vec3 euler_degrees, float degrees_per_second) {
    TweenSpec order = spec_of(TweenSpec::Kind::RotateTo, target, euler_degrees, 0);
    order.speed = degrees_per_second;
    return order;
}
TweenSpec shake_position(Transform& target, float seconds, Vec3 strength) {
    return spec_of(TweenSpec::Kind::ShakePosition, target, strength, seconds);
}

// Each tween gets its own seed in order of starting, so a rerun with the same starts repeats the
// same shakes.
void Tweens::start(TweenSpec order) {
    running_.push_back(Running{std::move(order)});
    running_.back().seed = next_seed_++;
}

void Tweens::stop(std::string_view name) {
    for (Running& tween : running_)
        if (tween.order.name == name) tween.done = true;
}

bool Tweens::running(std::string_view name) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const Running& tween) { return !tween.done && tween.order.name == name; });
}

// A tween holds a bare pointer, so this must be called before the target dies; update skips the
// marked tweens without reading it.
void Tweens::forget(const Transform& target) {
    for (Running& tween : running_)
        if (tween.order.target == &target) tween.done = true;
}

Vec3 Tweens::read(const Running& tween) const {
    const Transform& target = *tween.order.target;
    if (tween.order.kind == TweenSpec::Kind::RotateTo)
        return tween.order.local ? target.local_euler_angles() : target.euler_angles();
    return tween.order.local ? target.local_position() : target.position();
}

void Tweens::write(Running& tween, Vec3 value) {
    Transform& target = *tween.order.target;
    if (tween.order.kind == TweenSpec::Kind::RotateTo) {
        tween.order.local ? target.set_local_euler_angles(value) : target.set_euler_angles(value);
    } else {
        tween.order.local ? target.set_local_position(value) : target.set_position(value);
    }
}

void Tweens::begin(Running& tween) {
    tween.started = true;
    tween.from = read(tween);
    const TweenSpec& order = tween.order;
    switch (order.kind) {
    case TweenSpec::Kind::MoveTo: tween.change = order.value - tween.from; break;
    case TweenSpec::Kind::MoveBy: tween.change = order.value; break;
    case TweenSpec::Kind::ShakePosition: tween.change = Vec3(0); break;
    case TweenSpec::Kind::RotateTo:
        tween.change = Vec3(shortest_turn(tween.from.x, order.value.x), shortest_turn(tween.from.y, order.value.y),
                            shortest_turn(tween.from.z, order.value.z));
        // A turn of 90 degrees at 180 a second takes 0.5 s; no turn takes 0 s and completes in the
        // same update.
        if (order.speed > 0) tween.order.seconds = glm::length(tween.change) / order.speed;
        break;
    }
    // A copy, since the callback may start tweens and so move this one.
    if (auto on_start = tween.order.on_start) on_start();
}

void Tweens::apply(Running& tween, float progress) {
    const TweenSpec& order = tween.order;
    if (order.kind != TweenSpec::Kind::ShakePosition) {
        write(tween, tween.from + tween.change * ease(order.ease, progress));
        return;
    }
    if (progress >= 1.0f) {
        write(tween, tween.from);
        return;
    }
    // Between pseudo-random points, fading out towards the start position.
    float shakes = std::max(1.0f, order.seconds * float(order.vibrato));
    // A shake of the largest duration trembles for ever: its count of shakes is infinite, so the
    // point reached is counted from the time shaken instead.
    float at = std::isfinite(shakes) ? progress * shakes : tween.elapsed * float(order.vibrato);
    uint32_t index = uint32_t(at);
    auto point = [&](uint32_t i) {
        // Seeding by shake and point index gives the same point as the end of one stretch and the
        // start of the next, so the path has no jumps. With 0.5 s and vibrato 10, progress 0.5
        // gives 2.5: halfway between points 2 and 3, faded to 0.6 and 0.4.
        Random pick(uint64_t(tween.seed) << 32 | i);
        float fade = 1.0f - float(i) / shakes;
        return shake_offset(pick.next_u32(), pick.next_u32(), pick.next_u32()) * order.value * std::max(0.0f, fade);
    };
    float between = at - float(index);
    write(tween, tween.from + point(index) * (1.0f - between) + point(index + 1) * between);
}

void Tweens::update(float frame_time) {
    const std::size_t count = running_.size();  // tweens started by callbacks begin next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (running_[i].done) continue;
        if (!running_[i].started) begin(running_[i]);
        // Taken only after begin, whose on_start may grow the vector and move its elements.
        Running& tween = running_[i];
        if (tween.done) continue;  // stopped by its own on_start
        tween.elapsed += frame_time;
        float progress = tween.order.seconds > 0 ? tween.elapsed / tween.order.seconds : 1.0f;
        apply(tween, std::min(progress, 1.0f));
        if (progress >= 1.0f) {
            tween.done = true;
            // Moved out first, since the callback may start tweens and reallocate the list;
            // nothing touches this tween afterwards.
            if (auto complete = std::move(tween.order.on_complete)) complete();
        }
    }
    std::erase_if(running_, [](const Running& tween) { return tween.done; });
}

}  // namespace qs
