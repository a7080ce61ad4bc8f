// The centre of the game: reads the accelerometer every frame, turns jerks along y into shakes, and
// turns shakes into swings at the mining cadence. Every accepted swing raises `Shaked` and advances
// the mine counter. It also sets up the carousel: it orders the tools, places them on the ring
// around the pivot, puts the camera behind the pickaxe, and turns the ring on every swipe.
#pragma once

#include <cstdint>
#include <vector>

#include "core/block_data.h"
#include "core/enums.h"
#include "core/mining_rule.h"
#include "core/rotate_point_data.h"
#include "core/singleton.h"
#include "platform/events/event.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"

class _ToolType;

class GameManager : public Singleton<GameManager> {
public:
    using ShakeEvent = qs::Event<qs::Behaviour&, const qs::EventArgs&>;

    static constexpr float avrgTime = 0.5f;  // factor of the averaging filter
    bool CanGoToGooHop = false;
    qs::SceneObject* Tutorial = nullptr;
    static inline ShakeEvent Shaked;  // raised by every accepted swing
    // A shake or tap that came before the tool may swing again: no swing, but the player is answered.
    static inline qs::Event<> too_early;
    float peakLevel = 0.25f;          // how far the y reading must leave its average
    RotatePointData rotatePointData;
    ::BlockData BlockData;
    bool MenuOpen = false;
    bool WinOriginal = false;
    float mineTimer = 0;              // grows by 0.02 a frame at 60 fps (1.2 a second), restarts at every swing
    qs::SceneObject* WonText = nullptr;
    qs::SceneObject* WonButton = nullptr;
    std::vector<_ToolType*> Tools;    // sorted by their x in the scene: the order on the ring
    toolr ActiveTool = toolr::nothing;
    qs::Transform* mainCameraT = nullptr;
    qs::SceneObject* BowTut = nullptr;
    qs::SceneObject* SettingsTut = nullptr;
    static constexpr bool lookforshake2 = false;
    int32_t mines = 0;                // shakes and taps passed to FireShakeEvent in this run
    MiningRule mining;                // every reason that holds mining off now

    bool click_mining() const { return click_mining_; }
    void click_mining(bool value) { click_mining_ = value; }
    float DelayBetweenMines() const { return DelayBetweenMines_; }
    void DelayBetweenMines(float value) { DelayBetweenMines_ = value; }
    bool lookforshake() const { return lookforshake2; }
    void lookforshake(bool ignored);  // starts CheckMining, whatever the value

    // Swings are allowed: what `mining` says of the tool in front.
    bool canMine() const;

    void FireShakeEvent();
    void ResetPP();
    void ExitApp();
    void SwitchTextures();
    qs::Routine CheckMining();

    qs::Vec3 average_acceleration() const { return avrgAcc; }

protected:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void on_disable() override;
    void on_destroy() override;

private:
    bool ShakeDetector(const qs::MotionSample& sample);
    float timer_kept_after_swing(float due) const;
    qs::Routine TamoUpdate();
    void UnsubscribeEvent();

    // The carousel.
    qs::Routine positionCamera(qs::Transform& camT);
    void On_SwipeEnd(const qs::Gesture& gesture);
    void SetToolsPositionsOnRotatePoints(int32_t _PocetStran, float _Radius);
    std::vector<qs::Vec3> GetRotatePointsList(int32_t pocetStran, float sphereRadius) const;

    qs::Vec3 avrgAcc{0, 0, 0};
    bool has_average_ = false;  // the first reading starts the average
    bool click_mining_ = false;
    bool shaken_frame_before_ = false;  // read by a swing: the player shakes on without a pause
    float DelayBetweenMines_ = 0;
};
