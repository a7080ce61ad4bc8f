/*
 * Plays the win as one routine: it holds the banner above its place with the dimming clear, waits
 * while an interstitial ad is shown, drops the banner, then runs confetti and fireworks frame by
 * frame until the time is up. A piece and its Flight share an index in parallel arrays, and the
 * active flag of a piece's object tells move whether it is flying. launch_confetti and burst fill
 * the flights, move advances them. Positions are layout pixels, y growing downwards.
 */
#include "scene/presentation/won_celebration.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "platform/tween/easing.h"

namespace {

constexpr float drop_height = 1500;  // reference pixels above its place the banner starts from
constexpr float confetti_seconds = 4.5f;  // confetti keeps falling this long after the landing
// Counted from the landing, 3 s beyond confetti_seconds: the last pieces relaunched get that long
// to fall, 1020 to 1680 pixels at their speeds, before what is left is hidden.
constexpr float celebration_seconds = 7.5f;
// Three bursts use up the 72 sparks, so the fourth, at 2.3 s, takes over those of the first, which
// are gone by about 0.5 + 1.2 = 1.7 s. More sparks or closer bursts can cut living ones short.
constexpr int sparks_a_burst = 24;
constexpr float gravity = 320;            // reference pixels a second squared, down the screen
constexpr float tau = 6.2831853f;

// The art's own bright tones: gold, red, green, blue, white.
constexpr std::array<qs::Color, 5> colours{{{1, 0.89f, 0.48f, 1},
                                            {1, 0.44f, 0.44f, 1},
                                            {0.55f, 0.94f, 0.54f, 1},
                                            {0.35f, 0.55f, 0.94f, 1},
                                            {1, 1, 1, 1}}};
// The bursts, each at a pop of the fanfare: seconds after the landing and where, in the layout.
struct Firework {
    float at;
    qs::Vec3 where;
};
// Must stay in order of time: celebrate walks it with one index and stops at the first burst not
// yet due.
constexpr std::array<Firework, 4> fireworks{{{0.5f, {230, 330, 0}},
                                             {1.2f, {860, 260, 0}},
                                             {1.75f, {250, 1500, 0}},
                                             {2.3f, {830, 1580, 0}}}};

void show(WonCelebration::Piece& piece, bool shown) {
    if (piece.image) piece.image->object().set_active(shown);
}

}  // namespace

// A linear congruential step, wrapping at 32 bits; its upper 24 bits, which a float holds exactly,
// are scaled into the range lo to hi.
float WonCelebration::random(float lo, float hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * float(state_ >> 8) / float(1u << 24);
}

void WonCelebration::on_enable() { start_routine("celebrate", celebrate()); }

void WonCelebration::hold() {
    if (banner) banner->transform().set_local_position(banner_at - qs::Vec3(0, drop_height, 0));
    if (dimming) dimming->color.a = 0;
    for (Piece& piece : confetti) show(piece, false);
    for (Piece& piece : sparks) show(piece, false);
}

qs::Routine WonCelebration::celebrate() {
    hold();
    qs::Audio* audio = services().audio;
    if (audio && fanfare) audio->load_soon(*fanfare);
    while (services().ads && services().ads->interstitial_shown()) co_await qs::next_frame();

    for (float t = 0; t < drop_seconds; t += float(scene().frame_time())) {
        const float p = t / drop_seconds;
        // BackOut passes 1 before it settles, so the banner dips a little below its place and
        // comes back.
        if (banner) banner->transform().set_local_position(banner_at - qs::Vec3(0, drop_height * (1 - qs::ease(qs::Ease::BackOut, p)), 0));
        // Full at two thirds of the drop: 0.4 s of 0.6.
        if (dimming) dimming->color.a = dimmed.a * std::min(1.0f, 1.5f * p);
        co_await qs::next_frame();
    }
    // The loop ends without a frame at p = 1, so the exact place and colour are set here.
    if (banner) banner->transform().set_local_position(banner_at);
    if (dimming) dimming->color = dimmed;
    if (voice && fanfare) {
        voice->set_clip(fanfare);
        voice->play();
    }

    // The first fall comes down as a shower: every piece at once, spread over a third of the
    // screen's height above the top.
    for (std::size_t k = 0; k < confetti.size(); ++k) {
        launch_confetti(k);
        confetti_flight_[k].at.y -= random(0, qs::reference_height * 0.3f);
    }
    std::size_t fired = 0;
    for (float since = 0; since < celebration_seconds; since += float(scene().frame_time())) {
        // A slow frame can pass several times at once: a step from 0.4 to 1.3 s fires the first
        // two bursts together.
        for (; fired < fireworks.size() && since >= fireworks[fired].at; ++fired)
            burst(fireworks[fired].where, colours[fired % colours.size()]);
        move(float(scene().frame_time()), since);
        co_await qs::next_frame();
    }
    for (Piece& piece : confetti) show(piece, false);
    for (Piece& piece : sparks) show(piece, false);
}

void WonCelebration::launch_confetti(std::size_t k) {
    Flight& flight = confetti_flight_[k];
    flight = {.at = {random(20, qs::reference_width - 20), random(-120, -20), 0},
              .speed = {random(-40, 40), random(340, 560), 0},
              .life = 1e9f,
              .spin = random(4, 9),
              .size = random(22, 34)};
    confetti[k].image->color = colours[k % colours.size()];
    show(confetti[k], true);
}

void WonCelebration::burst(qs::Vec3 at, qs::Color color) {
    for (int i = 0; i < sparks_a_burst; ++i) {
        const std::size_t k = next_spark_;
        next_spark_ = (next_spark_ + 1) % sparks.size();
        // 24 sparks stand 15 degrees apart and stray up to 4.5 either way, so neighbours keep at
        // least 6 between them.
        const float angle = tau * (float(i) + random(-0.3f, 0.3f)) / sparks_a_burst;
        const float speed = random(260, 460);
        spark_flight_[k] = {.at = at,
                            .speed = {std::cos(angle) * speed, std::sin(angle) * speed - 60, 0},
                            .life = random(0.8f, 1.2f),
                            .size = random(20, 28)};
        // Also brings alpha back to 1 after the fade of this spark's last flight.
        sparks[k].image->color = color;
        show(sparks[k], true);
    }
}

// Confetti tumbles as it falls (its height swings with its turn) and sways; a piece that falls
// off the bottom starts again at the top while the celebration lasts. Sparks slow, fall and fade.
void WonCelebration::move(float seconds, float since_landing) {
    for (std::size_t k = 0; k < confetti.size(); ++k) {
        Piece& piece = confetti[k];
        if (!piece.image->object().active_self()) continue;
        Flight& flight = confetti_flight_[k];
        flight.age += seconds;
        flight.at += flight.speed * seconds + qs::Vec3(40 * std::sin(flight.spin * 0.5f * flight.age) * seconds, 0, 0);
        // 60 pixels is more than the tallest piece, 34 * 1.4 = 47.6, so it has left the screen.
        if (flight.at.y > qs::reference_height + 60) {
            if (since_landing < confetti_seconds) {
                launch_confetti(k);
            } else {
                show(piece, false);
            }
            continue;
        }
        piece.image->object().transform().set_position(flight.at);
        piece.rect->width = flight.size;
        // A piece of size 30 swings between 42 pixels high face on and 8.4 edge on.
        piece.rect->height = flight.size * std::max(0.2f, std::abs(std::cos(flight.spin * flight.age))) * 1.4f;
    }
    for (std::size_t k = 0; k < sparks.size(); ++k) {
        Piece& piece = sparks[k];
        if (!piece.image->object().active_self()) continue;
        Flight& flight = spark_flight_[k];
        flight.age += seconds;
        if (flight.age >= flight.life) {
            show(piece, false);
            continue;
        }
        // Raised to the frame's time, so the drag leaves a quarter of the speed after a second at
        // any frame rate.
        flight.speed *= std::pow(0.25f, seconds);  // the air slows them
        flight.speed.y += gravity * seconds;
        flight.at += flight.speed * seconds;
        const float left = 1 - flight.age / flight.life;
        piece.image->object().transform().set_position(flight.at);
        piece.rect->width = piece.rect->height = std::max(8.0f, flight.size * left);
        // Solid until the last third of its life, then fading towards 0.
        piece.image->color.a = std::min(1.0f, 3 * left);
    }
}
