/*
 * Checks that an asset name without folder or extension is resolved to a path relative to the
 * asset folder, and that the file found is parsed as JSON. The fixture points the shared asset
 * folder at a temporary one with three subfolders and puts the former folder back afterwards. The
 * last test runs outside the fixture, so it searches the folder that was set before.
 */
#include "engine/resources/JsonAsset.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

using engine::JsonAsset;
using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

class JsonAssetTest : public ::testing::Test {
  protected:
    JsonAssetTest() {
        // Created out of name order, so a search in order of creation would find b before a.
        for (const char* subfolder : {"b", "a", "c"}) {
            std::filesystem::create_directory(folder.Path() / subfolder);
        }
        Resources::SetAssetDir(folder.Path());
    }
    ~JsonAssetTest() override { Resources::SetAssetDir(shipped); }
    // Initialised before the constructor body replaces the folder, so it holds the value to
    // restore.
    const std::filesystem::path shipped = Resources::AssetDir();
    TempFolder folder;
};

TEST_F(JsonAssetTest, TheTopFolderComesFirstThenSubfoldersInNameOrder) {
    folder.Write("b/Both.json", "{}");
    folder.Write("a/Both.json", "{}");
    folder.Write("c/Top.json", "{}");
    folder.Write("Top.json", "{}");
    EXPECT_EQ(JsonAsset::Find("Both"), "a/Both.json");
    EXPECT_EQ(JsonAsset::Find("Top"), "Top.json");
    EXPECT_EQ(JsonAsset::Find("Nowhere"), std::nullopt);
}

TEST_F(JsonAssetTest, LoadParsesTheFoundFile) {
    folder.Write("c/Levels.json", R"({"levels": [1, 2]})");
    const auto document = JsonAsset::Load("Levels");
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ((*document)["levels"], nlohmann::json::array({1, 2}));
}

TEST_F(JsonAssetTest, MissingOrBrokenAssetsGiveNoneAndAnError) {
    folder.Write("a/Broken.json", R"({"levels": [1, )");
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"Missing", "no asset Missing.json"},
        {"Broken", "a/Broken.json is not valid JSON"},
    };
    for (const auto& c : cases) {
        // A new capture per case keeps one case's error from satisfying the next.
        LogCapture log;
        EXPECT_EQ(JsonAsset::Load(c.name), std::nullopt) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.name;
    }
}

TEST(JsonAssetShippedTest, TheThemeListIsFoundInItsFolder) {
    EXPECT_EQ(JsonAsset::Find("ThemeResource"), "themes/ThemeResource.json");
}

}  // namespace
