// What flies off a block or a mob: a pool of pictures, each with a place, a speed and a spin in the
// camera's axes around a centre, falling with gravity and fading at the end of its life. Made
// whole at start and reused: a burst allocates nothing. Its own random stream, so the game's
// random source (and with it every event) stays as it was.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"

namespace qs {
class SpriteRenderer;
}

class Debris {
public:
    struct Burst {
        float speed = 5;         // world units a second, outwards
        float lift = 3;          // and upwards on top
        float gravity = 22;      // world units a second squared, down the screen
        float seconds = 0.7f;    // each piece's life
        float spin = 540;        // degrees a second at most, either way
        float grow = 0;          // of its size a second (a puff swells)
        float size = 1;          // world scale of a piece
        qs::Color tint{};
    };

    // Pieces to be shown by these renderers, each on an object of its own.
    void hold(std::span<qs::SpriteRenderer* const> renderers);
    // `count` pieces from around `from` (camera axes, world units from the centre), each showing
    // one of `sprites` in turn.
    void burst(std::span<const qs::Sprite* const> sprites, int count, qs::Vec3 from, float spread, const Burst& how);
    // Moves the live pieces on by `seconds` and shows them round `centre`, facing the camera.
    void update(float seconds, qs::Vec3 centre, qs::Quat camera);

private:
    struct Piece {
        qs::SpriteRenderer* renderer;
        qs::Vec3 at{0, 0, 0}, speed{0, 0, 0};
        float angle = 0, spin = 0, age = 0, life = 0, size = 1, grow = 0, gravity = 0;
        qs::Color tint{};
    };

    float random(float lo, float hi);

    std::vector<Piece> pieces_;
    std::size_t next_ = 0;  // the piece the next burst takes first: the oldest
    uint32_t state_ = 0x2545f491u;
};
