/*
 * Recomputes the image's alpha from the scene clock every frame, keeping no state of its own
 * between frames.
 */
#include "ui/blick.h"

#include "platform/render/color_byte.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "ui/ping_pong.h"

void blick::on_start() {
    if (image) image->scenery = true;
}

void blick::on_update() {
    if (!image) return;
    // At speed 90, second 3 gives 270, which folds back to 90.
    float alpha = qs::color_byte(ping_pong(float(scene().time()) * speed, 180));
    image->color = qs::Color{1, 1, 1, alpha / 255.0f};
}
