#include "tools/bow.h"

#include <limits>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/rotate_point.h"
#include "modifiers/modifier_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

namespace {
constexpr double impact_delay = 0.8;  // from the release to the hit
constexpr float arrow_life = 1;       // seconds an arrow stays in the scene, whatever its flight
}  // namespace

float bow::arrowSpeed() const {
    switch (bowState) {
    case BowState::Low: return 0.9f;
    case BowState::Medium: return 0.6f;
    case BowState::Hard: return 0.3f;
    default: return 0;
    }
}

qs::Vec3 bow::arrowSpawnPoint() const {
    switch (bowState) {
    case BowState::Low: return {0.70954f, 0.15371f, -7};
    case BowState::Medium: return {0.99325f, 0.15371f, -7};
    case BowState::Hard: return {1.2718f, 0.13823f, -7};
    default: return {0, 0, 0};
    }
}

void bow::on_enable() {
    qs::Input& input = *services().input;
    input.LongTapStart.add(this, [this](const qs::Gesture& gesture) { On_LongTapStart(gesture); });
    input.LongTapEnd.add(this, [this](const qs::Gesture& gesture) { On_LongTapEnd(gesture); });
}

void bow::UnsubscribeEvent() {
    services().input->LongTapStart.remove(this);
    services().input->LongTapEnd.remove(this);
}

// The pack's sprites are fetched once: a later change of pack does not reach this bow.
void bow::on_start() {
    BowSR = object().get<qs::SpriteRenderer>();
    BowSprites = ModifierManager::Required().ToolSpriteData.BowSprites;
    ArrowSprite = BowSprites.empty() ? nullptr : BowSprites.back();
    rest_position_ = object().transform().local_position();
}

bool bow::can_draw() const {
    const GameManager& game = GameManager::Required();
    return game.ActiveTool == toolr::bow && game.canMine() && ModifierManager::Required().modifierState == ModifierState::down &&
           !game.MenuOpen;
}

void bow::show(std::size_t sprite) {
    if (BowSR && sprite < BowSprites.size()) BowSR->sprite = BowSprites[sprite];
}

void bow::On_LongTapStart(const qs::Gesture&) {
    if (!can_draw() || RotatePoint::IsRotating) return;
    RotatePoint::IsRotating = true;
    drawing_ = true;
    start_routine("BowAnimation", BowAnimation());
}

qs::Routine bow::BowAnimation() {
    show(1);
    bowState = BowState::Low;
    co_await qs::wait_seconds(0.5);
    show(2);
    bowState = BowState::Medium;
    co_await qs::wait_seconds(0.25);
    show(3);
    bowState = BowState::Hard;
    co_await qs::wait_seconds(0.5);
    qs::TweenSpec tremble = qs::shake_position(object().transform(), std::numeric_limits<float>::max(),
                                               qs::Vec3(0, 1.0f / 30, 0));
    tremble.name = "bowShake";
    scene().tweens().start(std::move(tremble));
}

void bow::On_LongTapEnd(const qs::Gesture&) {
    if (!can_draw() || !drawing_) return;
    drawing_ = false;
    RotatePoint::IsRotating = false;
    ShootArrow();
    Reset();
    start_routine("PlaySound", PlaySound());
}

void bow::ShootArrow() {
    qs::Prefs& prefs = *services().prefs;
    prefs.set_int(PrefKeys::vystrelil, prefs.get_int(PrefKeys::vystrelil, 0) + 1);
    qs::Vec3 destination{0, 0, 0};
    qs::SceneObject* arrow = nullptr;
    if (SpawnArrow(destination, arrow)) return;
    MoveArrow(*arrow, destination);
}

// The arrow's numbers are in the space of the template's parent, which the scene lays out around
// the bow in front; a template at the root takes them as world positions.
bool bow::SpawnArrow(qs::Vec3& destinationPoint, qs::SceneObject*& arrow) {
    if (bowState == BowState::Idle || !Arrow) {
        destinationPoint = qs::Vec3(0, 0, 0);
        arrow = nullptr;
        return true;
    }
    qs::SceneObject* space = Arrow->parent();
    qs::Vec3 own = object().transform().position();
    if (space) own = space->transform().inverse_transform_point(own);
    destinationPoint = qs::Vec3(-8, bowState == BowState::Low ? -0.12f : 0, own.z);
    qs::Vec3 start = space ? space->transform().transform_point(arrowSpawnPoint()) : arrowSpawnPoint();
    qs::Quat turn = space ? space->transform().rotation() : qs::Quat(1, 0, 0, 0);
    arrow = &scene().clone(*Arrow, start, turn, space);
    float roll = ModifierManager::Required().ActiveTexturePack() == TexturePack::Initial ? 44.2f : 135;
    arrow->transform().set_local_euler_angles(qs::Vec3(0, 0, roll));
    if (auto* picture = arrow->get<qs::SpriteRenderer>()) picture->sprite = ArrowSprite;
    return false;
}

void bow::MoveArrow(qs::SceneObject& arrow, qs::Vec3 destinationPoint) {
    qs::TweenSpec flight = qs::move_to(arrow.transform(), destinationPoint, arrowSpeed());
    flight.ease = qs::Ease::ExpoOut;
    flight.local = true;  // in the space of its parent, as the destination is
    scene().tweens().start(std::move(flight));
    arrow_shot.raise(bowState, arrowSpeed());
    scene().destroy(arrow, arrow_life);
}

// The trembling moved the picture; it goes back to where it rests, or every shot would leave it a
// little further off.
void bow::Reset() {
    stop_routine("BowAnimation");
    scene().tweens().stop("bowShake");
    object().transform().set_local_position(rest_position_);
    show(0);
    bowState = BowState::Idle;
}

// The sword's rule on the counter as it stands now, before this shot's swing is added.
const AudioManager::Clips* bow::impact_sounds(AudioManager& audio) {
    ModifierManager& modifiers = ModifierManager::Required();
    headr head = modifiers.ActieveHead;
    if (head == headr::nothing) return nullptr;
    if (GameManager::Required().BlockData.NumberOfMines() < modifiers.HitsToKill) return audio.GetHitSounds(head);
    const AudioManager::Clips* deaths = audio.GetDeathSounds(head);
    return deaths && !deaths->empty() ? deaths : audio.GetHitSounds(head);
}

qs::Routine bow::PlaySound() {
    if (GameManager::Required().ActiveTool != toolr::bow) co_return;
    AudioManager& audio = AudioManager::Required();
    audio.Play(ShootSound, Chanel::Dig, false, 0);
    const AudioManager::Clips* impacts = impact_sounds(audio);
    if (qs::AudioClip* impact = impacts ? audio.random_element(*impacts) : nullptr) {
        qs::AudioSource* dig = audio.GetChannel(Chanel::Dig);
        audio.Play(impact, dig && dig->is_playing() ? Chanel::Free : Chanel::Pop, false, float(impact_delay));
    }
    co_await qs::wait_seconds(impact_delay);
    hit_landed.raise();  // before the counter, as a shake's swing is announced before it counts
    ::BlockData& counter = GameManager::Required().BlockData;
    counter.NumberOfMines(counter.numberOfMines + 1);
}
