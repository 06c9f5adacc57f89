/*
 * Checks how relative names are joined to the asset folder and how whole files are read as text.
 * The folder is shared by the whole process, so the fixture saves it before each test body and
 * restores it in its destructor. Files are written to a temporary folder, which a test must set as
 * the asset folder before reading.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>

#include "TempFolder.h"
#include "engine/log/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
  protected:
    ~ResourcesTest() override { Resources::SetAssetDir(shipped); }
    const std::filesystem::path shipped = Resources::AssetDir();
    TempFolder folder;
};

TEST_F(ResourcesTest, TheFolderIsOnlyTheOneTheGameGives) {
    Resources::SetAssetDir({});
    EXPECT_EQ(Resources::AssetDir(), "");
    EXPECT_EQ(Resources::Path("themes/a.png"), "themes/a.png");
    // The engine reads no game's variable, even when it is set (CTest sets it already).
    ASSERT_EQ(::setenv("PAIRLINE_ASSETS", folder.Path().c_str(), /*overwrite=*/0), 0);
    EXPECT_EQ(Resources::AssetDir(), "");

    Resources::SetAssetDir(folder.Path());
    EXPECT_EQ(Resources::AssetDir(), folder.Path());
    EXPECT_EQ(Resources::Path("themes/a.png"), folder.Path() / "themes" / "a.png");
}

TEST_F(ResourcesTest, ReadTextGivesTheWholeFile) {
    Resources::SetAssetDir(folder.Path());
    std::filesystem::create_directory(folder.Path() / "texts");
    // The explicit length of 18 keeps the zero byte and what follows; without it the string would
    // end after "second".
    folder.Write("texts/two-lines.txt", std::string("first\nsecond\0third", 18));
    folder.Write("empty.txt", "");

    EXPECT_EQ(Resources::Path("texts/two-lines.txt"), folder.Path() / "texts" / "two-lines.txt");
    EXPECT_EQ(Resources::ReadText("texts/two-lines.txt"), std::string("first\nsecond\0third", 18));
    // An empty file is a successful read and differs from none.
    EXPECT_EQ(Resources::ReadText("empty.txt"), "");
}

TEST_F(ResourcesTest, WhatCannotBeReadGivesNoneAndAnErrorNamingThePath) {
    Resources::SetAssetDir(folder.Path());
    std::filesystem::create_directory(folder.Path() / "folder");
    // A folder exists but has no text, so it must fail like a missing file.
    for (const char* name : {"missing.txt", "folder"}) {
        LogCapture log;
        EXPECT_EQ(Resources::ReadText(name), std::nullopt) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, (folder.Path() / name).string())) << name;
    }
}

}  // namespace
