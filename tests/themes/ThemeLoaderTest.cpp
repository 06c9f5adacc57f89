/*
 * Feeds theme documents built in memory to ThemeLoader::FromJson and checks the themes that come
 * out. A headless texture store supplies sizes without image files, and a log capture shows which
 * entries were refused. The cases cover the cutting of the atlas, bad entries among good ones,
 * loading without textures, and documents with no usable list.
 */
#include "themes/ThemeLoader.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/HeadlessTextureStore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Rect;

// A complete entry that tests then damage one field at a time. Its 31 cells in 8 columns need 4
// rows, so the atlas must be at least 8 * 96 = 768 wide and 4 * 112 = 448 high.
nlohmann::json Entry(std::string id) {
    return {{"id", id},
            {"name", "Name of " + id},
            {"avatar", "themes/" + id + "/avatar.png"},
            {"atlas", "themes/" + id + "/cards.png"},
            {"cellWidth", 96},
            {"cellHeight", 112},
            {"columns", 8},
            {"count", 31}};
}

// Registers textures for "sea" only, with an atlas exactly as large as the grid of Entry.
class ThemeLoaderTest : public ::testing::Test {
  protected:
    ThemeLoaderTest() {
        textures.Add("themes/sea/cards.png", 768, 448);
        textures.Add("themes/sea/avatar.png", 128, 128);
    }
    engine::HeadlessTextureStore textures;
};

// Cell i lies in column i % 8 and row i / 8, with y growing downwards from the top. Cell 30 is
// column 6 of row 3, so its corner is (6 * 96, 3 * 112) = (576, 336).
TEST_F(ThemeLoaderTest, CutsCountCellsRowByRowFromTheTopLeft) {
    const std::vector<Theme> themes =
        ThemeLoader::FromJson({{"themes", {Entry("sea")}}}, &textures);
    ASSERT_EQ(themes.size(), 1u);
    const Theme& sea = themes[0];
    EXPECT_EQ(sea.name, "Name of sea");
    EXPECT_EQ(sea.avatar.texture, textures.Load("themes/sea/avatar.png"));
    EXPECT_EQ(sea.avatar.rect, (Rect{0, 0, 128, 128}));
    ASSERT_EQ(sea.sprites.size(), 31u);

    const struct {
        int index;
        Rect rect;
    } cells[] = {
        {0, {0, 0, 96, 112}},       // the empty cell
        {7, {672, 0, 96, 112}},     // end of the first row
        {8, {0, 112, 96, 112}},     // start of the second
        {30, {576, 336, 96, 112}},  // last: column 6 of row 3
    };
    for (const auto& cell : cells) {
        const engine::Sprite& sprite = sea.sprites[static_cast<size_t>(cell.index)];
        EXPECT_EQ(sprite.name, "sea_" + std::to_string(cell.index));
        EXPECT_EQ(sprite.rect, cell.rect) << cell.index;
        EXPECT_EQ(sprite.texture, textures.Load("themes/sea/cards.png"));
    }
}

// Each bad entry fails in its own way: a missing field, no cards, an id that is not text, and no
// columns. The good entry stands second, which shows that loading goes on after a failure and that
// the messages count positions in the document, not only the skipped entries.
TEST_F(ThemeLoaderTest, AnUnusableEntryIsSkippedAndTheOthersKept) {
    nlohmann::json noAtlas = Entry("a");
    noAtlas.erase("atlas");
    nlohmann::json noCards = Entry("b");
    noCards["count"] = 0;
    nlohmann::json textId = Entry("c");
    textId["id"] = 5;
    nlohmann::json zeroColumns = Entry("d");
    zeroColumns["columns"] = 0;

    LogCapture log;
    const nlohmann::json document = {
        {"themes", {noAtlas, Entry("sea"), noCards, textId, zeroColumns}}};
    const std::vector<Theme> themes = ThemeLoader::FromJson(document, &textures);
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_EQ(themes[0].id, "sea");
    for (const char* skipped :
         {"theme 0 skipped", "theme 2 skipped", "theme 3 skipped", "theme 4 skipped"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, skipped)) << skipped;
    }
}

// The cuts come from the entry's numbers alone, so a null store still gives every sprite its
// rectangle.
TEST_F(ThemeLoaderTest, WithoutTexturesTheSpritesKeepTheirNamesAndCuts) {
    const std::vector<Theme> themes = ThemeLoader::FromJson({{"themes", {Entry("sky")}}}, nullptr);
    ASSERT_EQ(themes.size(), 1u);
    ASSERT_EQ(themes[0].sprites.size(), 31u);
    EXPECT_FALSE(themes[0].sprites[30].HasTexture());
    EXPECT_EQ(themes[0].sprites[30].rect, (Rect{576, 336, 96, 112}));
}

// The three documents lack the key, hold a number in its place, or are not an object at all.
TEST_F(ThemeLoaderTest, ADocumentWithoutAThemeListGivesNoThemes) {
    for (const nlohmann::json& document :
         {nlohmann::json::object(), nlohmann::json{{"themes", 3}}, nlohmann::json::array()}) {
        LogCapture log;
        EXPECT_TRUE(ThemeLoader::FromJson(document, &textures).empty()) << document;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "no \"themes\" list")) << document;
    }
}

}  // namespace
