/*
 * Runs a fixed pool of sprites as short-lived particles. hold fills the pool, burst overwrites
 * pieces in ring order, and update moves, places and fades them. A piece counts as live while its
 * renderer has a sprite, so clearing the sprite both hides and retires it.
 */
#include "scene/presentation/debris.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

void Debris::hold(std::span<qs::SpriteRenderer* const> renderers) {
    pieces_.clear();
    for (qs::SpriteRenderer* renderer : renderers) {
        if (!renderer) continue;
        renderer->sprite = nullptr;
        pieces_.push_back({renderer});
    }
}

float Debris::random(float lo, float hi) {
    // Unsigned arithmetic wraps by definition, which this generator relies on. The upper 24 bits
    // fit a float exactly, so the fraction stays below 1.
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * float(state_ >> 8) / float(1u << 24);
}

void Debris::burst(std::span<const qs::Sprite* const> sprites, int count, qs::Vec3 from, float spread, const Burst& how) {
    if (pieces_.empty() || sprites.empty()) return;
    for (int i = 0; i < count; ++i) {
        // The ring takes over a piece even if it is still flying, and a burst larger than the pool
        // overwrites its own first pieces.
        Piece& piece = pieces_[next_];
        next_ = (next_ + 1) % pieces_.size();
        const float angle = random(0, 6.2831853f);
        const qs::Vec3 out(std::cos(angle), std::sin(angle), 0);
        piece.at = from + out * random(0, spread) + qs::Vec3(0, 0, -0.3f - random(0, 0.3f));
        piece.speed = out * how.speed * random(0.5f, 1.0f) + qs::Vec3(0, how.lift * random(0.5f, 1.0f), -random(0, 1));
        piece.angle = random(0, 360);
        piece.spin = random(-how.spin, how.spin);
        piece.age = 0;
        piece.life = how.seconds * random(0.75f, 1.0f);
        piece.size = how.size * random(0.7f, 1.1f);
        piece.grow = how.grow;
        piece.gravity = how.gravity;
        piece.tint = how.tint;
        piece.renderer->sprite = sprites[std::size_t(i) % sprites.size()];
    }
}

void Debris::update(float seconds, qs::Vec3 centre, qs::Quat camera) {
    for (Piece& piece : pieces_) {
        if (!piece.renderer->sprite) continue;
        piece.age += seconds;
        if (piece.age >= piece.life) {
            piece.renderer->sprite = nullptr;
            continue;
        }
        // Zero seconds leaves age, speed and place unchanged, which is how a caller freezes the
        // debris.
        piece.speed.y -= piece.gravity * seconds;
        piece.at += piece.speed * seconds;
        piece.angle += piece.spin * seconds;
        // Rebuilt from the centre and camera on each update, so flying pieces follow both when
        // these move.
        qs::Transform& where = piece.renderer->object().transform();
        where.set_position(centre + camera * piece.at);
        where.set_rotation(camera * glm::angleAxis(glm::radians(piece.angle), qs::Vec3(0, 0, 1)));
        where.set_local_scale(qs::Vec3(piece.size * (1 + piece.grow * piece.age)));
        qs::Color tint = piece.tint;
        const float left = (piece.life - piece.age) / piece.life;
        tint.a *= std::min(1.0f, left * 4);  // fades out over its last quarter
        piece.renderer->color = tint;
    }
}
