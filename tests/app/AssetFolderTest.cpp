/*
 * Checks where the search for the game's assets looks, in which order, and what it reports when it
 * fails. Each test lays out folders under a temporary prefix, passes the environment's value and
 * the executable's folder as arguments, and compares the path and the problem text. No real
 * environment variable is read or changed by the tests.
 */
#include "AssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A prefix with the executable's folder bin/ in it, laid out as a build tree or an install.
class AssetFolderTest : public ::testing::Test {
  protected:
    AssetFolderTest() { fs::create_directories(bin); }

    /// A folder with the game's assets, as far as the search can tell.
    fs::path Make(const fs::path& relative) const {
        // Creates the missing parents too, so a test can name a deep folder such as
        // share/pairline/assets in one call.
        fs::create_directories(folder.Path() / relative / "themes");
        folder.Write((relative / "themes/ThemeResource.json").string(), "{}");
        return folder.Path() / relative;
    }

    std::optional<fs::path> Find(const char* fromEnvironment) {
        return AssetFolder::Find(fromEnvironment, bin, problem);
    }

    TempFolder folder;
    // Declared after `folder`, whose path it needs; the constructor then creates it on disk.
    const fs::path bin = folder.Path() / "bin";
    std::string problem;
};

TEST_F(AssetFolderTest, TheEnvironmentWinsOverTheFoldersBesideTheExecutable) {
    Make("bin/assets");
    const fs::path chosen = Make("elsewhere");
    EXPECT_EQ(Find(chosen.c_str()), chosen);
    EXPECT_EQ(problem, "");
}

TEST_F(AssetFolderTest, BesideTheExecutableComesBeforeTheInstalledFolder) {
    // The installed folder stands alone at first, so it is found; once the folder beside the
    // executable exists too, the same call must prefer that one.
    const fs::path installed = Make("share/pairline/assets");
    EXPECT_EQ(Find(nullptr), installed);
    EXPECT_EQ(Find(""), installed);  // set but empty counts as unset
    const fs::path beside = Make("bin/assets");
    EXPECT_EQ(Find(nullptr), beside);
    EXPECT_EQ(problem, "");
}

TEST_F(AssetFolderTest, AWrongChoiceIsAnErrorNotAReasonToLookElsewhere) {
    Make("bin/assets");
    folder.Write("file", "");
    fs::create_directories(folder.Path() / "other/themes");
    // Three ways to be wrong: a path that does not exist, a plain file, and a folder that has
    // themes/ but no ThemeResource.json in it.
    for (const char* name : {"none", "file", "other"}) {
        const fs::path bad = folder.Path() / name;
        EXPECT_EQ(Find(bad.c_str()), std::nullopt) << bad;
        EXPECT_EQ(problem, "PAIRLINE_ASSETS names \"" + bad.string() +
                               "\", not a folder with the game's assets "
                               "(themes/ThemeResource.json)");
    }
}

TEST_F(AssetFolderTest, NothingFoundIsOneLineThatSaysWhereItLookedAndWhatToDo) {
    fs::create_directories(bin / "assets/themes");  // a folder is not enough
    EXPECT_EQ(Find(nullptr), std::nullopt);
    EXPECT_EQ(problem, "no game assets (themes/ThemeResource.json) in \"" +
                           (bin / "assets").string() + "\" or \"" +
                           (folder.Path() / "share/pairline/assets").string() +
                           "\"; set PAIRLINE_ASSETS to the game's assets folder");

    // Without the executable's folder there are no places to list, so the message gives that as
    // the reason instead.
    EXPECT_EQ(AssetFolder::Find(nullptr, std::nullopt, problem), std::nullopt);
    EXPECT_EQ(problem,
              "no asset folder: the executable's folder is unknown; set PAIRLINE_ASSETS to the "
              "game's assets folder");
}

}  // namespace
