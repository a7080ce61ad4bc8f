/*
 * Subscribes each handler with its own pointer as the key, which is all that removal needs; the
 * lambda forwards a swing to the derived class's On_Shake.
 */
#include "tools/swing_handler.h"

#include "core/game_manager.h"
#include "core/tool_type.h"
#include "platform/scene/scene_object.h"

void SwingHandler::on_create() { toolType = object().get<_ToolType>(); }

void SwingHandler::on_enable() {
    GameManager::Shaked.add(this, [this](qs::Behaviour& sender, const qs::EventArgs& e) { On_Shake(sender, e); });
}

void SwingHandler::UnsubscribeEvent() { GameManager::Shaked.remove(this); }
