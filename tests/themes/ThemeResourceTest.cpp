/*
 * Checks the list of themes: which one is current, which are unlocked, and how themes are found by
 * position, id or identity. Most tests launch a small list on the fixture's temporary store;
 * Restart followed by another Launch then shows what was really stored. The last test loads the
 * shipped themes instead and checks their sprites against the atlas sizes.
 */
#include "themes/ThemeResource.h"

#include <gtest/gtest.h>

#include <string>

#include "StoreFixture.h"
#include "engine/log/Log.h"
#include "engine/render/PngSizeTextureStore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Themes with nothing but an id; every other field keeps its default.
std::vector<Theme> ThemesWithIds(std::initializer_list<const char*> ids) {
    std::vector<Theme> themes;
    for (const char* id : ids) {
        themes.emplace_back().id = id;
    }
    return themes;
}

class ThemeResourceTest : public StoreFixture {
  protected:
    // Like the launch: the list is built and initialised again after every restart.
    ThemeResource Launch() {
        ThemeResource resource(ThemesWithIds({"fruit", "sea", "sky"}));
        resource.Initialize();
        return resource;
    }
};

// Comparing addresses shows that CurrentTheme points into the resource's own list and does not
// return a copy.
TEST_F(ThemeResourceTest, AFreshInstallationHasTheFirstThemeCurrentAndOnlyItUnlocked) {
    ThemeResource resource = Launch();
    EXPECT_EQ(resource.CurrentTheme(), &resource.themes[0]);
    EXPECT_TRUE(resource.themes[0].unlock());
    EXPECT_FALSE(resource.themes[1].unlock());
    EXPECT_FALSE(resource.themes[2].unlock());
    for (int i = 0; i < resource.ThemeCount(); ++i) {
        EXPECT_EQ(resource.themes[static_cast<size_t>(i)].Index(), i);
    }
}

TEST_F(ThemeResourceTest, UnlockSurvivesARestart) {
    // The resource is a temporary that is gone after this line, so only the store can carry the
    // unlock to the next launch.
    Launch().themes[2].Unlock();
    Restart();
    ThemeResource resource = Launch();
    EXPECT_TRUE(resource.themes[2].unlock());
    EXPECT_FALSE(resource.themes[1].unlock());
}

// The choice is made in save mode 1, and Restart puts the mode back to 0. Mode 0 must therefore
// still give the first theme, and switching to mode 1 on the same resource must give "sea" without
// another Initialize.
TEST_F(ThemeResourceTest, TheCurrentThemeIsKeptPerSaveModeAcrossARestart) {
    Settings::SetSaveMode(1);
    ThemeResource chosen = Launch();
    chosen.SetCurrentTheme(chosen.themes[1]);
    Restart();

    ThemeResource resource = Launch();
    EXPECT_EQ(resource.CurrentTheme()->id, "fruit");  // save mode 0 never chose
    Settings::SetSaveMode(1);
    EXPECT_EQ(resource.CurrentTheme()->id, "sea");
}

TEST_F(ThemeResourceTest, AStoredIdThatNamesNoThemeFallsBackToTheFirst) {
    ThemeResource resource = Launch();
    for (const char* stored : {"", "removed-theme", "SEA"}) {
        // The key ends in the save mode, which is 0 here. "SEA" differs from a real id only in
        // case and must not match.
        store->SetString("CURRENT_THEME0", stored);
        LogCapture log;
        EXPECT_EQ(resource.CurrentTheme(), &resource.themes[0]) << stored;
    }
}

// Positions outside the list go to the nearest end: with three themes, -5 gives position 0 and 999
// gives position 2. An id gets no such tolerance and gives null unless it matches exactly, case
// included.
TEST_F(ThemeResourceTest, IndexingByPositionClampsAndByIdIsExact) {
    ThemeResource resource = Launch();
    const struct {
        int position;
        const char* id;
    } positions[] = {{-5, "fruit"}, {0, "fruit"}, {1, "sea"}, {2, "sky"}, {999, "sky"}};
    for (const auto& c : positions) {
        EXPECT_EQ(resource[c.position]->id, c.id) << c.position;
    }
    EXPECT_EQ(resource["sea"], &resource.themes[1]);
    EXPECT_EQ(resource["Sea"], nullptr);
    EXPECT_EQ(resource[""], nullptr);
}

// The copy has the same id as its original, so -1 shows that a theme is recognised by its address
// and not by its id.
TEST_F(ThemeResourceTest, GetIndexFindsTheListsOwnThemesOnly) {
    ThemeResource resource = Launch();
    EXPECT_EQ(resource.GetIndex(resource.themes[2]), 2);
    const Theme copy = resource.themes[2];
    EXPECT_EQ(resource.GetIndex(copy), -1);
}

// Clamping has no valid position to offer in an empty list, so the answer is null.
TEST_F(ThemeResourceTest, AnEmptyListGivesNoThemeInsteadOfFailing) {
    ThemeResource resource({});
    resource.Initialize();
    EXPECT_EQ(resource[0], nullptr);
    EXPECT_EQ(resource.CurrentTheme(), nullptr);
}

// An existing id stays as it is. A generated one has 36 characters: 32 hexadecimal digits and 4
// hyphens.
TEST_F(ThemeResourceTest, GenerateIDGivesDistinctIdsToThemesWithoutOne) {
    ThemeResource resource(ThemesWithIds({"", "sea", ""}));
    resource.GenerateID();
    EXPECT_EQ(resource.themes[1].id, "sea");
    EXPECT_EQ(resource.themes[0].id.size(), 36u);
    EXPECT_EQ(resource.themes[2].id.size(), 36u);
    EXPECT_NE(resource.themes[0].id, resource.themes[2].id);
}

TEST_F(ThemeResourceTest, TheShippedThemesLoadWithEveryCardInsideTheirAtlas) {
    // Sizes from the PNG headers, so the shipped atlases are checked as they are.
    engine::PngSizeTextureStore textures;
    // Must exist before Load, so that anything logged while loading is caught.
    LogCapture log;
    ThemeResource& resource = ThemeResource::Load(textures);
    EXPECT_EQ(&ThemeResource::Instance(), &resource);
    EXPECT_TRUE(log.Entries().empty());

    // Keeps the loop below from passing with nothing to check.
    ASSERT_GE(resource.ThemeCount(), 5);
    for (const Theme& theme : resource.Themes()) {
        EXPECT_FALSE(theme.name.empty()) << theme.id;
        EXPECT_TRUE(theme.avatar.HasTexture()) << theme.id;
        ASSERT_EQ(theme.sprites.size(), 31u) << theme.id;
        ASSERT_NE(theme.GetSprite(theme.id + "_0"), nullptr) << theme.id;
        for (const engine::Sprite& sprite : theme.sprites) {
            // An assertion that ends the test, because the next lines read through the sprite's
            // texture pointer.
            ASSERT_TRUE(sprite.HasTexture()) << sprite.name;
            EXPECT_LE(sprite.rect.XMax(), sprite.texture->width) << sprite.name;
            EXPECT_LE(sprite.rect.YMax(), sprite.texture->height) << sprite.name;
        }
    }
}

}  // namespace
