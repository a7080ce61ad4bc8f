// The player's own copy of their progress: what export writes reads back as the same values, any
// file that is not whole progress of this game is refused with nothing written, and the settings'
// rows do both through the runner as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/progress_text.h"
#include "platform/prefs/sqlite_prefs.h"
#include "support/scenario.h"
#include "support/scripts.h"
#include "support/temp_dir.h"

namespace {

const qs::StoredValues kept{{"stone_cobblestone", 116}, {"axe", std::string("wood_oak")}, {"pickaxeMinesToPop", -1},
                            {"odd \"key\"\n", std::string("ä \\ text")}};

TEST(ProgressText, WhatIsWrittenReadsBackAsTheSameValues) {
    auto read = qs::read_progress_text(qs::progress_text(kept));
    ASSERT_TRUE(std::holds_alternative<qs::StoredValues>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<qs::StoredValues>(read), kept);
    EXPECT_TRUE(std::holds_alternative<qs::StoredValues>(qs::read_progress_text(qs::progress_text({}))));
}

TEST(ProgressText, AFileThatIsNotWholeProgressIsRefusedSayingWhy) {
    const std::string good = qs::progress_text(kept);
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        const char* said;
    };
    const Case cases[] = {
        {good.substr(0, good.size() / 2), "not progress from this game"},
        {"", "not progress from this game"},
        {"[1, 2]", "not progress from this game"},
        {edited("quakestone progress", "notes"), "not progress from this game"},
        {edited("116", "9999"), "do not match its check"},
        {edited("\"version\": 1", "\"version\": 2"), "another version"},
        {std::string(2 << 20, ' '), "far too long"},
    };
    for (const Case& c : cases) {
        auto read = qs::read_progress_text(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text.substr(0, 80);
        EXPECT_NE(std::get<std::string>(read).find(c.said), std::string::npos) << std::get<std::string>(read);
    }
    // Values the game never writes, under a check that matches them: still refused.
    for (const char* values : {R"({"stone_coal": 1.5})", R"({"stone_coal": true})", R"({"stone_coal": 99999999999})",
                               R"({"": 1})"}) {
        std::string text = good;
        std::size_t at = text.find("\"values\"");
        std::size_t end = text.find("\"check\"");
        text.replace(at, end - at, std::string("\"values\": ") + values + ",\n ");
        EXPECT_TRUE(std::holds_alternative<std::string>(qs::read_progress_text(text))) << values;
    }
}

// Through the settings' rows: export, play on, import brings the exported progress back; a damaged
// file is refused and the store keeps what it had.
TEST(KeptProgress, ExportAndImportRoundTripAndADamagedFileChangesNothing) {
    TempDir dir;
    RunnerOptions options;
    options.store_path = dir.file("progress.db");
    const std::string file = options.store_path + ".progress.json";
    Scenario game(options);
    game.run(jerks(12));
    const nlohmann::json mined = game.dump()["prefs"];
    ASSERT_GT(mined["stone_cobblestone"].get<int>(), 0);
    game.run("press settings_button\nwait 1\npress export_progress\nwait 0.1");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(game.dump()["texts"]["ProgressSaid"].get<std::string>().find("Progress saved beside the save file"), std::string::npos);

    game.run("pref int stone_cobblestone 500\npref int Won 1\npress import_progress\nwait 0.1");
    EXPECT_EQ(game.dump()["prefs"], mined);

    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    text.replace(text.find("\"stone_cobblestone\""), 19, "\"stone_cobblestonf\"");
    std::ofstream(file, std::ios::trunc) << text;
    game.run("pref int stone_cobblestone 500\npress import_progress\nwait 0.1");
    nlohmann::json after = game.dump();
    EXPECT_EQ(after["prefs"]["stone_cobblestone"], 500);
    EXPECT_NE(after["texts"]["ProgressSaid"].get<std::string>().find("Nothing was changed"), std::string::npos)
        << after["texts"]["ProgressSaid"];
}

}  // namespace
