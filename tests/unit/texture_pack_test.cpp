// The sprite catalogues and the texture packs: the lookups with their log lines, the stored pack
// choice, the tools' pictures from the chosen pack and what a pack lacking pictures gets.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/sprite_renderer.h"
#include "support/log_capture.h"
#include "support/png_fixtures.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace {

// The tests write small picture folders into a temporary directory, start a Scenario on them, and
// check which sprite the tools show, what is stored and what is logged. A sprite's path or width
// tells which pack it came from. The helpers that look up a tool's picture go through
// GameManager::I(), so they need a running Scenario. The pack is chosen when the game starts,
// which is why tests that switch packs restart before looking at the new pictures.
RunnerOptions with_assets(const std::filesystem::path& folder) {
    RunnerOptions options;
    options.asset_dir = folder.string();
    return options;
}

// The level of the log line with exactly that text, or empty when none was written.
std::string logged(Scenario& game, std::string_view text) {
    // The whole text must match, so a line that names one more or one fewer picture counts as not
    // logged, and the caller sees an empty level.
    for (const auto& line : game.events("log"))
        if (line["text"] == text) return line["level"];
    return {};
}

// The picture on the tool's child "tool".
qs::SceneObject& picture_of(std::string_view tool) {
    // Both lookups are dereferenced at once: the tool must be the name of a scene object that has
    // a child "tool".
    return *GameManager::I()->scene().find(tool)->find_child("tool");
}
// Null means the tool is drawn without a picture; the tests of gaps rely on that.
const qs::Sprite* sprite_of(std::string_view tool) { return picture_of(tool).get<qs::SpriteRenderer>()->sprite; }

// Both packs in place: the first with 4-pixel pictures, Tarn with 8-pixel ones.
class TexturePacks : public ::testing::Test {
protected:
    // Runs before the test body, so both packs are on disk by the time a Scenario starts.
    TexturePacks() {
        write_pack(assets.path, "Initial", 4);
        write_pack(assets.path, "Tarn", 8);
    }
    RunnerOptions options() const { return with_assets(assets.path); }
    // Belongs to the fixture and so outlives the Scenario in the test body; the pictures are still
    // there when a restart loads them again.
    TempDir assets;
};

TEST_F(TexturePacks, AFreshStoreDrawsTheFirstPackWithTheTurnablePicturesAt90Degrees) {
    Scenario game(options());
    game.run("frames 1");
    EXPECT_EQ(ModifierManager::I()->ActiveTexturePack(), TexturePack::Initial);
    EXPECT_EQ(sprite_of("pickaxe")->path, (assets.path / "Initial/Tools/pickaxe.png").string());
    // The object and its picture differ in case: flintSteel shows flintsteel.
    EXPECT_EQ(sprite_of("flintSteel")->name, "flintsteel");
    const std::pair<const char*, float> angles[] = {{"pickaxe", 90}, {"hoe", 90}, {"axe", 90}, {"sword", 90},
                                                    {"shovel", 90},  {"flintSteel", 0}, {"bow", 0}, {"place", 0}};
    for (const auto& [tool, z] : angles)
        EXPECT_NEAR(picture_of(tool).transform().local_euler_angles().z, z, 1e-3) << tool;
}

TEST_F(TexturePacks, SwitchingKeepsThePicturesUntilTheNextStartThenDrawsTarnAt135Degrees) {
    Scenario game(options());
    game.run("frames 1\npress switch_textures\nframes 1");
    auto prefs = game.dump()["prefs"];
    EXPECT_EQ(prefs["Tarn"], 1);
    EXPECT_EQ(prefs["Initial"], 0);
    // Width 4 is the first pack's size; pictures swapped at once would be 8 wide, although the
    // stored choice already says Tarn.
    EXPECT_EQ(sprite_of("pickaxe")->width, 4) << "the pictures on screen stay";

    game.run("restart\nframes 1");
    EXPECT_EQ(sprite_of("pickaxe")->path, (assets.path / "Tarn/Tools/pickaxe.png").string());
    EXPECT_NEAR(picture_of("pickaxe").transform().local_euler_angles().z, 135, 1e-3);
    EXPECT_NEAR(picture_of("bow").transform().local_euler_angles().z, 0, 1e-3);
    // The arrow is the last of the five bow pictures; at() throws if the list came out shorter.
    EXPECT_EQ(ModifierManager::I()->ToolSpriteData.BowSprites.at(4)->path,
              (assets.path / "Tarn/Tools/arrow.png").string());

    // The same control switches back, and the two stored flags swap again: Tarn from 1 to 0,
    // Initial from 0 to 1.
    game.run("press switch_textures");
    prefs = game.dump()["prefs"];
    EXPECT_EQ(prefs["Tarn"], 0);
    EXPECT_EQ(prefs["Initial"], 1);
}

TEST_F(TexturePacks, SettingNothingStoresTheFirstPack) {
    Scenario game(options());
    // Tarn is set first because a fresh store already gives Initial: without this step the checks
    // below would pass even if setting Nothing did nothing.
    ModifierManager::I()->ActiveTexturePack(TexturePack::Tarn);
    ModifierManager::I()->ActiveTexturePack(TexturePack::Nothing);
    EXPECT_EQ(ModifierManager::I()->ActiveTexturePack(), TexturePack::Initial);
    auto prefs = game.dump()["prefs"];
    EXPECT_EQ(prefs["Initial"], 1);
    EXPECT_EQ(prefs["Tarn"], 0);
}

TEST_F(TexturePacks, ExtraPicturesAndAnotherOrderGiveTheSameCatalogue) {
    // One extra name sorts ahead of the real pictures and the other lies in a subfolder, so a
    // catalogue filled by position in the folder listing would come out shifted.
    write_png(assets.path / "Initial/Tools/aaa_extra.png");
    write_png(assets.path / "Initial/Tools/old/zzz.png");
    Scenario game(options());
    const ToolSpriteData& tools = ModifierManager::I()->ToolSpriteData;
    // The sizes are asserted, not just expected, because the loops below index up to 7 and 4.
    ASSERT_EQ(tools.ToolSprites.size(), 8u);
    ASSERT_EQ(tools.BowSprites.size(), 5u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(tools.ToolSprites[i]->name, ToolSpriteData::tool_names[i]);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(tools.BowSprites[i]->name, ToolSpriteData::bow_names[i]);
    // The pointers are compared, so both lists must hold the same sprite object, not two loaded
    // from one file.
    EXPECT_EQ(tools.BowSprites[0], tools.ToolSprites[6]) << "the bow at rest is in both lists";
}

TEST(TexturePackGaps, APictureThePackLacksIsTakenFromTheOtherPackAndNamed) {
    TempDir assets;
    write_pack(assets.path, "Initial", 4);
    // The last argument names the pictures to leave out of the pack.
    write_pack(assets.path, "Tarn", 8, {"hoe", "bow", "bow_2"});
    Scenario game(with_assets(assets.path));
    game.run("press switch_textures\nrestart\nframes 1");
    EXPECT_EQ(logged(game, "Tarn/Tools/ lacks hoe, bow, bow_2: taken from Initial/Tools/"), "warning");
    EXPECT_EQ(sprite_of("hoe")->path, (assets.path / "Initial/Tools/hoe.png").string());
    // The gaps are filled picture by picture: sword is in Tarn and still comes from there.
    EXPECT_EQ(sprite_of("sword")->path, (assets.path / "Tarn/Tools/sword.png").string());
}

TEST(TexturePackGaps, APictureNeitherPackHasLeavesOnlyThatToolUndrawn) {
    TempDir assets;
    // Tarn is not written at all, so there is no second place to take flintsteel from.
    write_pack(assets.path, "Initial", 4, {"flintsteel"});
    Scenario game(with_assets(assets.path));
    game.run("frames 1");
    EXPECT_EQ(logged(game, "Initial/Tools/ and Tarn/Tools/ both lack flintsteel: drawn without a picture"), "error");
    EXPECT_EQ(sprite_of("flintSteel"), nullptr);
    EXPECT_EQ(sprite_of("bow")->name, "bow") << "the tools after the gap keep their own pictures";
    EXPECT_EQ(sprite_of("place")->name, "place");
}

TEST(TexturePackGaps, WithoutAnyAssetsTheGameStillRuns) {
    TempDir assets;
    Scenario game(with_assets(assets.path / "missing"));
    auto events = game.run("frames 1\nswipe right\nwait 1");
    // The swipe still turns the ring through to its end, so turning does not depend on the
    // pictures.
    EXPECT_EQ(only(events, "rotate_finish").size(), 1u);
    EXPECT_EQ(sprite_of("pickaxe"), nullptr);
}

TEST(SpriteLookups, NothingGivesNoSpriteAndOutOfRangeValuesAreReported) {
    TempDir assets;
    write_png(assets.path / "blocks/stone_coal.png");
    write_png(assets.path / "heads/zombie.png");
    Scenario game(with_assets(assets.path));
    ModifierManager& modifiers = *ModifierManager::I();
    EXPECT_EQ(modifiers.BlockSpriteData.GetBlockSprite(blockr::stone_coal)->name, "stone_coal");
    EXPECT_EQ(modifiers.HeadSpriteData.GetHeadSprite(headr::zombie)->name, "zombie");
    // A valid block whose file is absent gives null, the same result as nothing.
    EXPECT_EQ(modifiers.BlockSpriteData.GetBlockSprite(blockr::stone_gold), nullptr);

    // Capturing starts after the game has started and reported the pictures its folders lack, so
    // the lines below come from these lookups.
    LogCapture log;
    EXPECT_EQ(modifiers.BlockSpriteData.GetBlockSprite(blockr::nothing), nullptr);
    EXPECT_EQ(modifiers.HeadSpriteData.GetHeadSprite(headr::nothing), nullptr);
    EXPECT_EQ(modifiers.ToolSpriteData.GetToolSprite(toolr::nothing), nullptr);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(modifiers.BlockSpriteData.GetBlockSprite(blockr(24)), nullptr);
    EXPECT_EQ(modifiers.ToolSpriteData.GetToolSprite(toolr(42)), nullptr);
    // One line for each of the two bad values, in call order: 24 from the block lookup, 42 from
    // the tool lookup.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"error: Could Get24Sprite from Modifier Manager",
                                                   "error: Nemam sprite pre 42"}));
    try {
        // Unlike the block and tool lookups, which log and return null, the head lookup throws for
        // a value out of range.
        modifiers.HeadSpriteData.GetHeadSprite(headr(18));
        ADD_FAILURE() << "no error for a value that names no mob";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "head");
    }
}

TEST(SpriteLookups, TheSceneNamesWhatTheBlockAndMobFoldersLackInOneLineEach) {
    TempDir assets;
    // "nothing" gets no file and must not be reported as lacking, which leaves wood_oak as the one
    // gap.
    for (std::string_view name : EnumNames<blockr>::names)
        if (name != "nothing" && name != "wood_oak") write_png(assets.path / "blocks" / (std::string(name) + ".png"));
    write_png(assets.path / "heads/zombie.png");
    Scenario game(with_assets(assets.path));
    EXPECT_EQ(logged(game, "blocks/ lacks wood_oak: drawn without a picture"), "error");
    // The level is error, not warning, as these pictures have no other pack to come from. zombie
    // was written, so the line names the other 16 mobs.
    EXPECT_EQ(logged(game, "heads/ lacks endeman, wolf, chicken, blaze, cow, creper, ghast, pigman, guardian, spider, "
                           "sheep, skeleton, testifican, pig, giant, steve: drawn without a picture"),
              "error");
}

}  // namespace
