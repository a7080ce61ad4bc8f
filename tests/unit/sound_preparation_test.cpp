// The game asks its audio backend for the sounds of whatever comes in front, ahead of the first
// swing at it: the backend serves the latest ask first, so the swing's own sounds come first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/headless_audio.h"
#include "support/headless_game.h"

namespace {

struct AskedAudio : qs::HeadlessAudio {
    using HeadlessAudio::HeadlessAudio;
    std::vector<std::string> asked;  // clip names, in the order asked
    void load_soon(qs::AudioClip& clip) override { asked.push_back(clip.name()); }
};

struct SoundPreparation : ::testing::Test {
    HeadlessGameOn<AskedAudio> headless;
    AskedAudio& audio = headless.audio;
    std::unique_ptr<GameScene>& game = headless.game;

    // The clips asked for last, the first the backend serves, up to the first not under `prefix`.
    std::vector<std::string> served_first_under(const std::string& prefix) const {
        std::vector<std::string> names;
        for (auto it = audio.asked.rbegin(); it != audio.asked.rend() && it->rfind(prefix, 0) == 0; ++it)
            names.push_back(*it);
        return names;
    }
};

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(SoundPreparation, TheFirstBlocksDigsComeFirstThenItsBreakAndPlaceSoundsThenTheBowsShot) {
    game->scene.step(1.0 / 60);
    std::vector<std::string> digs = served_first_under("sounds/dig/stone_cobblestone_");
    EXPECT_EQ(digs.size(), 4u);
    EXPECT_TRUE(has(audio.asked, "sounds/pop/stone_cobblestone_1"));
    EXPECT_TRUE(has(audio.asked, "sounds/place/Cupplestone_1"));
    EXPECT_EQ(audio.asked.front(), "sounds/bow_shot");
}

TEST_F(SoundPreparation, ABlockPickedComesFirstAtOnce) {
    game->scene.step(1.0 / 60);
    ASSERT_TRUE(game->controls.press("entry/stone_coal"));
    EXPECT_FALSE(served_first_under("sounds/dig/stone_coal_").empty());
}

}  // namespace
