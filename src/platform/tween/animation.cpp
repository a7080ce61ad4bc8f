#include "platform/tween/animation.h"

#include "platform/scene/scene.h"
#include "platform/tween/tweens.h"

namespace qs {

void Animation::play() {
    ++plays_;
    Transform& where = object().transform();
    // The interface's y runs down the screen: up is negative. The hop is in the parent's space, so a
    // picture hopping on a panel that slides away goes with the panel.
    TweenSpec up = move_by(where, Vec3(0, -height, 0), seconds / 2);
    up.ease = Ease::QuadOut;
    up.local = true;
    up.on_complete = [this, &where] {
        TweenSpec down = move_by(where, Vec3(0, height, 0), seconds / 2);
        down.local = true;
        scene().tweens().start(std::move(down));
    };
    scene().tweens().start(std::move(up));
}

}  // namespace qs
