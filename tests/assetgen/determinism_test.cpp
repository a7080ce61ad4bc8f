// Two runs of the generator give the same files, byte for byte: a fresh run into a temporary folder
// must match the build's asset folder exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "asset_reading.h"

namespace fs = std::filesystem;

TEST(Determinism, AFreshRunMatchesTheBuiltAssetsByteForByte) {
    fs::path fresh = fs::temp_directory_path() / ("assetgen_rerun_" + std::to_string(getpid()));
    fs::remove_all(fresh);
    std::string command =
        std::string("\"") + ASSETGEN_EXE + "\" \"" + fresh.string() + "\" \"" + QS_FONT_DIR + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path built = QS_ASSET_DIR;
    auto files = files_under(built);
    // The build leaves nothing else in the asset folder, so both runs list the same files.
    EXPECT_EQ(files, files_under(fresh));
    for (const std::string& f : files)
        EXPECT_TRUE(file_bytes(built / f) == file_bytes(fresh / f)) << f << " differs between runs";
    fs::remove_all(fresh);
}
