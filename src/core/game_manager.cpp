#include "core/game_manager.h"

#include <algorithm>
#include <cmath>

#include "core/pref_keys.h"
#include "core/rotate_point.h"
#include "core/tool_type.h"
#include "modifiers/modifier_manager.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/system/system.h"

namespace {

// The mine timer grows by 0.02 a frame at 60 frames a second, and by as much a second at any other
// rate, so the cadence and every delay in the timer's units last as long whatever the frame rate.
// A frame of exactly 1/60 s steps by exactly 0.02.
constexpr double reference_frame_time = 1.0 / 60;
constexpr float reference_step = 0.02f;
float timer_step(double frame_time) { return reference_step * float(frame_time / reference_frame_time); }

constexpr float swing_threshold = 0.12f;
// Below this the timer's rounding, not time: at 60 fps a swing in the frame it was due keeps nothing.
constexpr float timer_rounding = 1e-4f;

// Where a timer stepping 0.02 a frame first passes `limit`: when a swing waiting on it is due.
float due_at(float limit) { return reference_step * (std::floor(limit / reference_step + timer_rounding) + 1); }

}  // namespace

void GameManager::on_create() {
    qs::Prefs& prefs = *services().prefs;
    WinOriginal = prefs.get_int(PrefKeys::WinOriginal, 0) == 1;
    ActiveTool = toolr::pickaxe;
    Tools = scene().find_all<_ToolType>();
    std::stable_sort(Tools.begin(), Tools.end(), [](const _ToolType* a, const _ToolType* b) {
        return a->object().transform().position().x < b->object().transform().position().x;
    });
    rotatePointData.RotatePoint = scene().find_first<IRotatePoint>().get();
    rotatePointData.PocetStran(8);
    if (prefs.get_int(PrefKeys::Tutorial, 0) == 0) {
        if (Tutorial) Tutorial->set_active(true);
        prefs.set_int(PrefKeys::Tutorial, 1);
    }
}

void GameManager::on_enable() {
    services().input->SwipeEnd.add(this, [this](const qs::Gesture& gesture) { On_SwipeEnd(gesture); });
}

void GameManager::on_start() {
    if (WonButton) WonButton->set_active(services().prefs->get_int(PrefKeys::Won, 0) == 1);
    if (auto camera = scene().find_first<qs::Camera>()) {
        mainCameraT = &camera->object().transform();
        start_routine("positionCamera", positionCamera(*mainCameraT));
        // The first frame is seen from here; positionCamera moves behind the pickaxe at its end.
        mainCameraT->set_position(qs::Vec3(5.5f, 0, -13.39f));
        qs::Vec3 angles = mainCameraT->euler_angles();
        mainCameraT->set_euler_angles(qs::Vec3(angles.x, angles.y - 22.5f, angles.z));
    }
    SetToolsPositionsOnRotatePoints(rotatePointData.PocetStran(), rotatePointData.Radius());
    start_routine("TamoUpdate", TamoUpdate());
}

void GameManager::on_disable() { UnsubscribeEvent(); }

// Replaces the base handler on purpose: the manager's quitting flag is never set, so a lookup after
// its destruction searches the scene again.
void GameManager::on_destroy() { UnsubscribeEvent(); }

void GameManager::UnsubscribeEvent() { services().input->SwipeEnd.remove(this); }

// One reading of the accelerometer; the average moves towards it by as much as the time it stands for.
// The first reading is the average: gravity held still from the start is no jerk.
bool GameManager::ShakeDetector(const qs::MotionSample& sample) {
    const qs::Vec3 reading = sample.reading;
    if (!has_average_) {
        avrgAcc = reading;
        has_average_ = true;
    }
    float t = std::clamp(float(sample.seconds) * avrgTime, 0.0f, 1.0f);
    avrgAcc = avrgAcc + (reading - avrgAcc) * t;
    float d = reading.y - avrgAcc.y;
    if (d < -peakLevel) return avrgAcc.y <= 0;
    if (d > peakLevel) return avrgAcc.y > 0;
    return false;
}

qs::Routine GameManager::TamoUpdate() {
    for (;;) {
        mineTimer += timer_step(scene().frame_time());
        // Every reading since the last frame, so a jerk between two frames is not missed.
        bool shaken_this_frame = false;
        for (const qs::MotionSample& sample : services().input->motion()) {
            bool shaken = ShakeDetector(sample);
            if (shaken && !MenuOpen && !click_mining() && canMine()) FireShakeEvent();
            shaken_this_frame = shaken_this_frame || shaken;
        }
        shaken_frame_before_ = shaken_this_frame;
        co_await qs::next_frame();
    }
}

bool GameManager::canMine() const { return mining.allows(*services().prefs, ActiveTool); }

// Under continuous shaking (a shake in the frame before too) a swing in the frame it became due
// keeps the part of that frame past the due moment, so the cadence does not round every gap up to a
// whole frame at a low frame rate (and at a high one an early part is taken from the next gap). A
// tap, a jerk after a pause or a swing that came later starts the timer from 0, as at 60 fps.
float GameManager::timer_kept_after_swing(float due) const {
    if (click_mining() || !shaken_frame_before_) return 0;
    float past = mineTimer - due;
    if (past >= timer_step(scene().frame_time()) - timer_rounding) return 0;
    return std::fabs(past) < timer_rounding ? 0 : past;
}

void GameManager::FireShakeEvent() {
    ++mines;
    if (ActiveTool == toolr::bow) return;
    if (!(mineTimer > swing_threshold) || !(mineTimer > DelayBetweenMines())) {
        if (canMine()) too_early.raise();
        return;
    }
    if (!canMine()) return;
    // The swing's own sound sets the delay for the next one.
    const float due = due_at(std::max(swing_threshold, DelayBetweenMines()));
    if (!Shaked.empty()) Shaked.raise(*this, qs::EventArgs{});
    ModifierManager& modifiers = ModifierManager::Required();
    if (ActiveTool == toolr::place) {
        modifiers.DecrementModifierCount();
        modifiers.SetModifierCount();
    } else {
        BlockData.NumberOfMines(BlockData.numberOfMines + 1);
    }
    mineTimer = timer_kept_after_swing(due);
}

void GameManager::ResetPP() { services().prefs->delete_all(); }

void GameManager::ExitApp() { services().system->quit(); }

// The other pack is loaded at the next start; the pictures on screen stay as they are.
void GameManager::SwitchTextures() {
    ModifierManager& modifiers = ModifierManager::Required();
    TexturePack pack = modifiers.ActiveTexturePack();
    if (pack == TexturePack::Tarn) {
        modifiers.ActiveTexturePack(TexturePack::Initial);
    } else if (pack == TexturePack::Initial) {
        modifiers.ActiveTexturePack(TexturePack::Tarn);
    }
}

void GameManager::lookforshake(bool) { start_routine("CheckMining", CheckMining()); }

qs::Routine GameManager::CheckMining() {
    co_await qs::wait_seconds(9);
    if (mines <= 2 && SettingsTut) SettingsTut->set_active(true);
}
