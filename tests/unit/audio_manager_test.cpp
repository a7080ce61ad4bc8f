// The audio manager on the scene's headless channels: the clip tables filled from a sound folder,
// the lookups with none versus empty and their log lines, the place table and its error, the pick
// among the clips the backend has here, and how Play picks a channel, a pitch and the delay
// between mines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <utility>

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "platform/audio/headless_audio.h"
#include "support/log_capture.h"
#include "support/scenario.h"
#include "support/temp_dir.h"
#include "support/wav_fixture.h"

namespace {

using Clips = AudioManager::Clips;

// A scene whose sound folder holds a few clips of known lengths.
struct AudioScene : ::testing::Test {
    // Declared before the scene, so the scene is destroyed first and the folder it reads outlives
    // it.
    TempDir dir;
    std::unique_ptr<Scenario> game;
    // Not owned: it points at the instance the scene sets up, so it holds good only as long as
    // game does.
    AudioManager* audio = nullptr;

    // The order matters. The clips must be on disk before the Scenario is built, since the tables
    // are filled while it starts, and the AudioManager can be fetched only after that. Tests that
    // need another clip must add it here, not in their own body.
    void SetUp() override {
        for (const char* name : {"hit/zombie_1", "hit/zombie_2", "death/zombie_1", "ambient/zombie_1", "hit/steve_1",
                                 "dig/stone_coal_1", "dig/stone_coal_2", "dig/stone_coal_3", "pop/stone_coal_1",
                                 "place/Dirt_1", "place/Cupplestone_1", "place/Cupplestone_2", "place/Cupplestone_3"})
            write_clip(dir.path, name, 0.9);
        write_clip(dir.path, "dig/wood_oak_1", 0.6);
        // A damaged file between two good ones shows that loading goes on past it instead of
        // ending at the first failure.
        write_file(dir.path / "sounds/dig/wood_oak_2.wav", "damaged");
        write_clip(dir.path, "dig/wood_oak_3", 0.3);
        RunnerOptions options;
        options.asset_dir = dir.path.string();
        game = std::make_unique<Scenario>(options);
        audio = AudioManager::I();
    }
    // Events add up over the whole life of the scene, across several run calls, so the sizes the
    // tests compare are totals and not what the last step added.
    std::vector<nlohmann::json> sounds() { return game->events("sound"); }
};

TEST_F(AudioScene, TheTablesHoldEveryNumberedClipAndSkipADamagedOne) {
    std::vector<std::string> skipped;
    for (const auto& line : game->events("log"))
        if (line["text"].get<std::string>().find("skipped") != std::string::npos) skipped.push_back(line["text"]);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find("sounds/dig/wood_oak_2.wav skipped: not a RIFF WAVE file"), std::string::npos);
    const Clips& oak = audio->___BlockAudio__.wood_oak.Digs;
    // The list closes up over the skipped file: numbers 1 and 3 land at indices 0 and 1, so an
    // index is not the number in the file name.
    ASSERT_EQ(oak.size(), 2u);
    EXPECT_EQ(oak[1]->name(), "sounds/dig/wood_oak_3");
    EXPECT_EQ(audio->___BlockAudio__.stone_coal.Digs.size(), 3u);
    EXPECT_EQ(audio->___HeadAudio__.zombie.Hits.size(), 2u);
    EXPECT_NE(audio->___PlaceAudio__.Dirt, nullptr);
    // Gravel is a single clip and not a list, so having no file shows as a null pointer.
    EXPECT_EQ(audio->___PlaceAudio__.Gravel, nullptr);
}

struct LookupCase {
    const char* what;
    // Returns a pointer so that two answers stay apart: null for no record at all, and a pointer
    // to an empty list for a record without clips.
    std::function<const Clips*(AudioManager&)> lookup;
    int expected;  // -1 for none, else the number of clips
    const char* log_line;
};

class Lookups : public AudioScene, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Lookups, GiveNoneEmptyOrTheRecordsClips) {
    // Capturing starts after SetUp, so the lines the scene logged while loading, such as the
    // skipped clip, are not compared.
    LogCapture log;
    const Clips* clips = GetParam().lookup(*audio);
    if (GetParam().expected < 0) {
        EXPECT_EQ(clips, nullptr);
    } else {
        // Has to be an ASSERT: the next line dereferences the pointer.
        ASSERT_NE(clips, nullptr);
        EXPECT_EQ(int(clips->size()), GetParam().expected);
    }
    std::vector<std::string> expected_log;
    // A case expects either no log line or exactly one, at error level. The whole list is
    // compared, so an extra line fails the test as well.
    if (*GetParam().log_line) expected_log.push_back(std::string("error: ") + GetParam().log_line);
    EXPECT_EQ(log.lines, expected_log);
}

// The casts such as headr(18) and blockr(-3) make values outside the enums on both sides. Those
// give none and log the number, while steve's ambient lookup gives none in silence. The text in
// what becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, Lookups,
    ::testing::Values(
        LookupCase{"HitsOfNothingAreEmpty", [](AudioManager& a) { return a.GetHitSounds(headr::nothing); }, 0, ""},
        LookupCase{"AmbientOfNothingIsEmpty", [](AudioManager& a) { return a.GetAmbientSounds(headr::nothing); }, 0, ""},
        LookupCase{"HitsOfAMob", [](AudioManager& a) { return a.GetHitSounds(headr::zombie); }, 2, ""},
        LookupCase{"DeathOfAMob", [](AudioManager& a) { return a.GetDeathSounds(headr::zombie); }, 1, ""},
        LookupCase{"AmbientOfAMob", [](AudioManager& a) { return a.GetAmbientSounds(headr::zombie); }, 1, ""},
        LookupCase{"AMobWithoutClipsIsEmpty", [](AudioManager& a) { return a.GetHitSounds(headr::giant); }, 0, ""},
        LookupCase{"HitsOfSteve", [](AudioManager& a) { return a.GetHitSounds(headr::steve); }, 1, ""},
        LookupCase{"DeathOfSteveIsEmpty", [](AudioManager& a) { return a.GetDeathSounds(headr::steve); }, 0, ""},
        LookupCase{"AmbientOfSteveIsNoneUnlogged", [](AudioManager& a) { return a.GetAmbientSounds(headr::steve); },
                   -1, ""},
        LookupCase{"HitsPastTheMobs", [](AudioManager& a) { return a.GetHitSounds(headr(18)); }, -1,
                   "nemam soundy pre 18"},
        LookupCase{"DeathOfANegativeMob", [](AudioManager& a) { return a.GetDeathSounds(headr(-1)); }, -1,
                   "nemam soundy pre -1"},
        LookupCase{"AmbientPastTheMobs", [](AudioManager& a) { return a.GetAmbientSounds(headr(40)); }, -1,
                   "nemam soundy pre 40"},
        LookupCase{"DigsOfNothingAreEmpty", [](AudioManager& a) { return a.GetDigSounds(blockr::nothing); }, 0, ""},
        LookupCase{"DigsOfABlock", [](AudioManager& a) { return a.GetDigSounds(blockr::stone_coal); }, 3, ""},
        LookupCase{"PopsOfABlock", [](AudioManager& a) { return a.GetPopSounds(blockr::stone_coal); }, 1, ""},
        LookupCase{"PopsOfTheLastBlock", [](AudioManager& a) { return a.GetPopSounds(blockr::flintsteel); }, 0, ""},
        LookupCase{"DigsPastTheBlocks", [](AudioManager& a) { return a.GetDigSounds(blockr(24)); }, -1,
                   "Nemam pre24soundy"},
        LookupCase{"PopsOfANegativeBlock", [](AudioManager& a) { return a.GetPopSounds(blockr(-3)); }, -1,
                   "Nemam pre-3soundy"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AudioScene, ThePlaceSoundOfDirtIsItsOneClipAndCobblestonePicksAmongItsOwn) {
    qs::AudioClip* dirt = audio->GetPlaceSound(blockr::grass_dirt);
    ASSERT_NE(dirt, nullptr);
    std::set<qs::AudioClip*> cobblestone;
    // Picks are random, so the loop is long enough to meet all three cobblestone clips: with an
    // even pick, 40 calls miss one of them about three times in ten million.
    for (int call = 0; call < 40; ++call) {
        EXPECT_EQ(audio->GetPlaceSound(blockr::grass_dirt), dirt);
        cobblestone.insert(audio->GetPlaceSound(blockr::stone_cobblestone));
    }
    // Comparing sets checks both directions: each clip of the array was picked, and nothing else
    // was, null included.
    EXPECT_EQ(cobblestone, std::set<qs::AudioClip*>(audio->___PlaceAudio__.Cupplestone.begin(),
                                                    audio->___PlaceAudio__.Cupplestone.end()));
}

TEST_F(AudioScene, BlocksWithoutAPlaceSoundOrWithAnEmptyArrayGiveNone) {
    for (blockr block : {blockr::nothing, blockr::stone_coal, blockr::wood_spruce, blockr::hoe_grass,
                         blockr::flintsteel, blockr::grass_gravel, blockr::stone_ice})
        EXPECT_EQ(audio->GetPlaceSound(block), nullptr) << enum_name(block);
}

TEST_F(AudioScene, APlaceSoundOutsideTheBlocksIsAnOutOfRangeErrorNamingTheBlock) {
    for (int value : {24, -1}) {
        try {
            audio->GetPlaceSound(blockr(value));
            ADD_FAILURE() << value << " gave no error";
        } catch (const std::out_of_range& error) {
            // rfind with position 0 can match only at the start, so this asks whether the message
            // begins with "block".
            EXPECT_EQ(std::string(error.what()).rfind("block", 0), 0u) << error.what();
        }
    }
}

// A backend with only some clips here, the others still on their way.
struct PartlyHere : qs::HeadlessAudio {
    using HeadlessAudio::HeadlessAudio;
    // Both sets hold clip addresses, so they match only the very objects in the manager's tables.
    std::set<const qs::AudioClip*> here, asked;
    bool is_here(const qs::AudioClip& clip) const override { return here.contains(&clip); }
    // Only notes the request. The clip never arrives, so here stays the same through all the picks
    // of a test.
    void load_soon(qs::AudioClip& clip) override { asked.insert(&clip); }
};

struct HereCase {
    const char* what;
    std::set<int> here;    // of the three coal digs
    std::set<int> picked;  // those 60 picks give
};

class PicksAmongThoseHere : public AudioScene, public ::testing::WithParamInterface<HereCase> {};

TEST_P(PicksAmongThoseHere, OrAmongAllWhenNoneIsAndAsksForTheOthers) {
    const Clips& digs = audio->___BlockAudio__.stone_coal.Digs;
    ASSERT_EQ(digs.size(), 3u);
    PartlyHere backend("");
    for (int i : GetParam().here) backend.here.insert(digs[std::size_t(i)]);
    qs::Services& services = game->runner().scene().services();
    // The backend lives on this function's stack, so the scene's own must be put back before
    // returning. Keep ASSERTs out of the stretch between the swap and the restore: one that failed
    // would return early and leave the scene a dangling pointer.
    qs::Audio* own = std::exchange(services.audio, &backend);
    std::set<int> picked;
    // Each pick is turned into its index in digs. A clip from elsewhere would give 3, which no
    // case expects.
    for (int call = 0; call < 60; ++call)
        picked.insert(int(std::find(digs.begin(), digs.end(), audio->random_element(digs)) - digs.begin()));
    services.audio = own;
    EXPECT_EQ(picked, GetParam().picked);
    // Asked for exactly when not here: with only clip 1 here, 0 and 2 are requested. With none
    // here all three are requested, though the picks still come from among them.
    for (std::size_t i = 0; i < digs.size(); ++i)
        EXPECT_EQ(backend.asked.contains(digs[i]), !GetParam().here.contains(int(i))) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PicksAmongThoseHere,
    ::testing::Values(HereCase{"OneHere", {1}, {1}}, HereCase{"TwoHere", {0, 2}, {0, 2}},
                      HereCase{"AllHere", {0, 1, 2}, {0, 1, 2}}, HereCase{"NoneHere", {}, {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.what); });

// No frame runs between the three calls, so the first clip is still sounding on Dig when the
// second and third arrive. Both go to Free, the third taking it over from the second.
TEST_F(AudioScene, ABusyChannelSendsTheClipToFreeWhichABusyFreeGivesUpAndTheBusyOneKeepsTheNewPitch) {
    qs::AudioClip* dig = audio->___BlockAudio__.stone_coal.Digs[0];
    audio->Play(dig, Chanel::Dig, true, 0);
    audio->Play(dig, Chanel::Dig, true, 0);
    audio->Play(dig, Chanel::Dig, true, 0);
    auto played = sounds();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0]["channel"], "Dig");
    EXPECT_EQ(played[1]["channel"], "Free");
    EXPECT_EQ(played[2]["channel"], "Free");
    float dig_pitch = audio->GetChannel(Chanel::Dig)->pitch();
    // Relies on each call drawing a new random pitch and setting it on Dig even when the clip
    // itself goes to Free.
    EXPECT_NE(dig_pitch, played[0]["pitch"].get<float>());  // the third call's, while the first plays on
    EXPECT_GE(dig_pitch, 0.9f);
    EXPECT_LE(dig_pitch, 1.1f);
    EXPECT_EQ(audio->GetChannel(Chanel::Free)->pitch(), 1.0f);  // Free's own pitch is left alone
}

TEST_F(AudioScene, WithoutRandomPitchTheChannelPlaysAtOne) {
    audio->Play(audio->___HeadAudio__.zombie.Hits[0], Chanel::Pop, false, 0);
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_EQ(sounds()[0]["pitch"], 1.0);
}

TEST_F(AudioScene, ADelayedPlaySetsTheDelayBetweenMinesAtOnceAndSoundsLater) {
    audio->Play(audio->___PlaceAudio__.Dirt, Chanel::Pop, false, 0.8f);
    // Set within the call, before any frame runs, and from the clip's length alone: the 0.8 s wait
    // is not counted in.
    EXPECT_FLOAT_EQ(GameManager::I()->DelayBetweenMines(), 0.3f);  // 0.9 s over the divider 3
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_FLOAT_EQ(sounds()[0]["delay"].get<float>(), 0.8f);
    qs::AudioSource& pop = *audio->GetChannel(Chanel::Pop);
    // The clip starts at 0.8 s and lasts 0.9 s, so it ends at 1.7 s: still playing at 1.65 s, over
    // at 1.75 s.
    game->run("wait 1.65");
    EXPECT_TRUE(pop.is_playing());
    game->run("wait 0.1");
    EXPECT_FALSE(pop.is_playing());
}

TEST_F(AudioScene, RewindRestartsOnlyAPlayingChannelAndStopAllSilencesEveryOne) {
    audio->RewindChanel(Chanel::Dig);
    // Rewinding an idle channel starts nothing, so no sound event appears.
    EXPECT_TRUE(sounds().empty());
    for (Chanel chanel : {Chanel::Free, Chanel::Dig, Chanel::Pop, Chanel::Ambient})
        audio->Play(audio->___HeadAudio__.zombie.Hits[0], chanel, false, 0);
    game->run("wait 0.5");
    audio->RewindChanel(Chanel::Pop);
    // Four plays and the one rewind, which reports a sound event of its own.
    EXPECT_EQ(sounds().size(), 5u);
    // Now 1.0 s in: the 0.9 s clips have ended, but Pop began again at 0.5 s and runs until 1.4 s.
    // Without random pitch the clips keep their length, which these times depend on.
    game->run("wait 0.5");  // past the end of the others, not of the rewound one
    EXPECT_TRUE(audio->GetChannel(Chanel::Pop)->is_playing());
    EXPECT_FALSE(audio->GetChannel(Chanel::Dig)->is_playing());
    audio->StopAllChanels();
    for (Chanel chanel : {Chanel::Free, Chanel::Dig, Chanel::Pop, Chanel::Ambient})
        EXPECT_FALSE(audio->GetChannel(chanel)->is_playing());
}

// Values just outside the enum on either side. Channels throw here, unlike the clip lookups, which
// log and return null.
TEST_F(AudioScene, AChannelOutsideTheFourIsAnOutOfRangeError) {
    EXPECT_THROW(audio->GetChannel(Chanel(4)), std::out_of_range);
    EXPECT_THROW(audio->Stop(Chanel(-1)), std::out_of_range);
}

}  // namespace
