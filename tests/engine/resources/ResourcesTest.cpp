#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempFolder.h"
#include "engine/log/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
  protected:
    ~ResourcesTest() override {
        ::unsetenv("PAIRLINE_ASSETS");
        Resources::SetAssetDir({});
    }
    TempFolder folder;
};

TEST_F(ResourcesTest, TheSetterWinsOverTheEnvironmentWhichWinsOverTheBuiltInFolder) {
    const std::filesystem::path builtIn = Resources::AssetDir();
    EXPECT_TRUE(std::filesystem::is_directory(builtIn / "themes")) << builtIn;

    ::setenv("PAIRLINE_ASSETS", "/opt/pairline/assets", 1);
    EXPECT_EQ(Resources::AssetDir(), "/opt/pairline/assets");
    Resources::SetAssetDir(folder.Path());
    EXPECT_EQ(Resources::AssetDir(), folder.Path());

    Resources::SetAssetDir({});
    EXPECT_EQ(Resources::AssetDir(), "/opt/pairline/assets");
    ::setenv("PAIRLINE_ASSETS", "", 1);  // set but empty counts as unset
    EXPECT_EQ(Resources::AssetDir(), builtIn);
}

TEST_F(ResourcesTest, ReadTextGivesTheWholeFile) {
    Resources::SetAssetDir(folder.Path());
    std::filesystem::create_directory(folder.Path() / "texts");
    folder.Write("texts/two-lines.txt", std::string("first\nsecond\0third", 18));
    folder.Write("empty.txt", "");

    EXPECT_EQ(Resources::Path("texts/two-lines.txt"), folder.Path() / "texts" / "two-lines.txt");
    EXPECT_EQ(Resources::ReadText("texts/two-lines.txt"), std::string("first\nsecond\0third", 18));
    EXPECT_EQ(Resources::ReadText("empty.txt"), "");
}

TEST_F(ResourcesTest, WhatCannotBeReadGivesNoneAndAnErrorNamingThePath) {
    Resources::SetAssetDir(folder.Path());
    std::filesystem::create_directory(folder.Path() / "folder");
    for (const char* name : {"missing.txt", "folder"}) {
        LogCapture log;
        EXPECT_EQ(Resources::ReadText(name), std::nullopt) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, (folder.Path() / name).string())) << name;
    }
}

}  // namespace
