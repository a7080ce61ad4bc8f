/*
 * Builds the objects behind two presentation moments and wires them to their pictures and sounds;
 * nothing here plays them. Both builders follow one pattern: add the behaviour, make its pictures,
 * then give it a voice and its stings through the shared helpers. Everything is made up front, so
 * the behaviours only receive pointers. Without an audio service the voice and the stings are
 * null, and the pictures are still built.
 */
#include "scene/moments_scene.h"

#include <string>

#include "platform/audio/audio.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui.h"
#include "scene/audio_scene.h"
#include "scene/game_scene.h"
#include "scene/interface_builder.h"
#include "scene/presentation/tool_display.h"
#include "scene/presentation/unlock_moment.h"
#include "scene/presentation/won_celebration.h"

namespace {

qs::SpriteRenderer& world_picture(qs::Scene& scene, const char* name) {
    return scene.add<qs::SpriteRenderer>(scene.create(name));
}

// A source of the moments' own, so their stings never pass through the channels that set the
// mining cadence.
qs::AudioSource* own_voice(GameScene& game) {
    // The list in the game keeps the source and the caller gets a plain pointer to it, so the
    // entry must stay in the list as long as a moment uses its voice.
    qs::Audio* audio = game.scene.services().audio;
    if (!audio) return nullptr;
    game.audio_sources.push_back(audio->create_source());
    return game.audio_sources.back().get();
}

qs::AudioClip* sting(GameScene& game, const std::string& name) {
    qs::Audio* audio = game.scene.services().audio;
    return audio ? load_one(game, *audio, "sounds/sting/" + name) : nullptr;
}

template <std::size_t N>
void make_pieces(InterfaceBuilder& ui, qs::SceneObject& parent, const char* name,
                 std::array<WonCelebration::Piece, N>& pieces) {
    // The rect is looked up once and kept beside its image. Each piece starts inactive, so nothing
    // is seen until the celebration turns it on.
    for (WonCelebration::Piece& piece : pieces) {
        piece.image = &ui.panel(name, &parent, {}, 20, 20, {});
        piece.rect = piece.image->object().get_drawn<qs::UiRect>();
        piece.image->object().set_active(false);
    }
}

}  // namespace

void build_unlock_moment(GameScene& game) {
    qs::Scene& scene = game.scene;
    UnlockMoment& moment = scene.add<UnlockMoment>(scene.create("UnlockMoment"));
    // Takes the display already in the scene, so building this earlier would find none.
    moment.tools = scene.find_first<ToolDisplay>().get();
    moment.light = &world_picture(scene, "UnlockLight");
    for (qs::SpriteRenderer*& sparkle : moment.sparkles) sparkle = &world_picture(scene, "Sparkle");
    moment.voice = own_voice(game);
    // Starts at the hoe, so tools numbered before it get no sting; each sting sits at its tool's
    // own enum value, not at a count from the hoe.
    for (int tool = int(toolr::hoe); tool < enum_count<toolr>(); ++tool)
        moment.stings[std::size_t(tool)] = sting(game, "unlock_" + std::string(enum_name(toolr(tool))));
}

WonCelebration& build_won_celebration(InterfaceBuilder& ui, qs::UiImage& dimming) {
    qs::SceneObject& holder = dimming.object();
    WonCelebration& celebration = ui.scene.add<WonCelebration>(holder);
    celebration.dimming = &dimming;
    // Keeps the colour the dimming has at this moment, so it must be set before this call.
    celebration.dimmed = dimming.color;
    make_pieces(ui, holder, "Confetti", celebration.confetti);
    make_pieces(ui, holder, "Spark", celebration.sparks);
    celebration.voice = own_voice(ui.game);
    celebration.fanfare = sting(ui.game, "won");
    return celebration;
}
