// Every accepted swing is seen: the tool in front lunges at the block and springs back.
#pragma once

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

class SwingMotion : public qs::Behaviour {
public:
    float lunge = 1.6f;     // world units towards the block
    float seconds = 0.07f;  // each way

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void swing();
    void spring_back();

    qs::Transform* moving_ = nullptr;  // the picture of the tool that swings
};
