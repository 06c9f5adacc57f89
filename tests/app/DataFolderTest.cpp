/*
 * Checks which folder DataFolder picks: the one it is given, else one under the platform's data
 * folder, else one in the working folder.
 */
#include "DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ScopedEnvironment.h"
#include "TempFolder.h"

namespace {

// SDL's pref path on Linux: $XDG_DATA_HOME, else $HOME/.local/share.
class DataFolderTest : public ::testing::Test {
  protected:
    TempFolder folder;
    // Declared after folder, whose path its initializer reads.
    ScopedEnvironment data{"XDG_DATA_HOME", folder.Path().c_str()};
};

TEST_F(DataFolderTest, TheChosenFolderWinsOverThePlatformsWhichIsMadeWhenMissing) {
    EXPECT_EQ(DataFolder("some/dir"), "some/dir");
    // Being given a folder must not create the platform's as a side effect.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pairline"));

    EXPECT_EQ(DataFolder(""), folder.Path() / "pairline");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "pairline"));
}

TEST_F(DataFolderTest, WithoutAPlatformFolderItIsInTheWorkingFolder) {
    const ScopedEnvironment noData("XDG_DATA_HOME", nullptr);
    const ScopedEnvironment noHome("HOME", nullptr);
    EXPECT_EQ(DataFolder(""), std::filesystem::current_path() / "pairline-data");
}

}  // namespace
