// The unlock panel: at the end of every carousel turn it checks the tool now in front against its
// requirements, stores the answer under "<tool>unlocked", and shows either the requirements panel
// (the tool is locked: mining is off) or the modifier controls. The first unlock of some tools asks
// for an interstitial; the first unlock of the bow wins the game. It also holds the one-time bow
// tutorial.
#pragma once

#include <cstdint>

#include "core/enums.h"
#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

namespace qs {
class UiImage;
class UiText;
}  // namespace qs

class uneed : public qs::Behaviour {
public:
    qs::SceneObject* uneedobject = nullptr;  // the requirements panel
    qs::UiImage* Resource1 = nullptr;
    qs::UiImage* Resource2 = nullptr;
    qs::UiImage* Resource3 = nullptr;
    qs::UiText* Resource1Text = nullptr;
    qs::UiText* Resource2Text = nullptr;
    qs::UiText* Resource3Text = nullptr;
    qs::SceneObject* ActiveModifier = nullptr;  // the modifier controls

    // A tool unlocked afresh (not one that was unlocked already), raised before its ad and its win:
    // what the player sees and hears of the moment listens here.
    static inline qs::Event<toolr> unlocked_afresh;

    // Throws std::out_of_range when the tool in front is `nothing` or no tool at all.
    void CheckAndActivateTools();
    void CheckAndActivateTool(toolr tool, blockr block1, int32_t amount1, blockr block2, int32_t amount2, blockr block3,
                              int32_t amount3, headr head1, int32_t amountHead1, headr head2, int32_t amountHead2,
                              headr head3, int32_t amountHead3);
    void CheckIfToolUnlocked(toolr tool, blockr block1, int32_t amount1, blockr block2, int32_t amount2, blockr block3,
                             int32_t amount3, headr head1, int32_t amountHead1, headr head2, int32_t amountHead2,
                             headr head3, int32_t amountHead3);
    void ChangeUneedUI(blockr block, int32_t amount, qs::UiImage& Resource, qs::UiText& ResourceText);
    void ChangeUneedUI(headr head, int32_t amount, qs::UiImage& Resource, qs::UiText& ResourceText);
    void DoAfterUnlock(toolr tool);
    qs::Routine ShowInterCBAfter(int32_t time);
    void ShowBowTut();
    qs::Routine ShowBowTut(int32_t time);

    void OnStartRotate(qs::Behaviour& sender, const qs::EventArgs& args);
    void OnFinishRotate(qs::Behaviour& sender, const qs::EventArgs& args);
    void UnsubscribeEvent();

protected:
    void on_enable() override;
    void on_start() override;
    void on_disable() override;
    void on_destroy() override;

private:
    // Calls `check` with `tool` and its row spread into the thirteen arguments of the checks.
    template <class Check>
    void with_row(toolr tool, Check check);
};
