/*
 * Adds a swipe listener to the swing subscription taken from SwingHandler; both handlers act only
 * while this object's tool is the active one. A swing lowers the threshold first and then reads
 * the stored count to decide on the sound.
 */
#include "tools/place.h"

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/tool_type.h"
#include "modifiers/modifier_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_object.h"

void Place::on_enable() {
    SwingHandler::on_enable();
    services().input->SwipeEnd.add(this, [this](const qs::Gesture& gesture) { On_SwipeEnd(gesture); });
}

// Runs on disable and again on destroy, so one object can pass through here more than once.
void Place::UnsubscribeEvent() {
    SwingHandler::UnsubscribeEvent();
    services().input->SwipeEnd.remove(this);
}

// The unit is spent by the game manager after every handler ran, so the count here is still the
// one before this swing.
void Place::On_Shake(qs::Behaviour&, const qs::EventArgs&) {
    if (!toolType || GameManager::Required().ActiveTool != toolType->iTool) return;
    ModifierManager& modifiers = ModifierManager::Required();
    modifiers.MinesToPop(-1);
    // Counts are stored under the block's enum name, and a block with no entry reads as 0 and
    // stays silent. The last unit still sounds, as 1 passes.
    if (services().prefs->get_int(enum_name(modifiers.ActieveBlock), 0) >= 1) PlayPlace();
}

void Place::PlayPlace() {
    AudioManager& audio = AudioManager::Required();
    if (qs::AudioClip* clip = audio.GetPlaceSound(ModifierManager::Required().ActieveBlock))
        audio.Play(clip, Chanel::Dig, false, 0);
}

void Place::On_SwipeEnd(const qs::Gesture&) {
    if (!toolType || GameManager::Required().ActiveTool != toolType->iTool) return;
    if (qs::SceneObject* hint = ModifierManager::Required().PlaceBuildText) hint->set_active(false);
}
