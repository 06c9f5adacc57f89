/*
 * Checks a single theme: finding its sprites by index and by name, filling in a missing id, and
 * storing its unlocked state. The first tests need only a theme in memory, while the unlock test
 * runs on StoreFixture because that state lives in the preferences.
 */
#include "themes/Theme.h"

#include <gtest/gtest.h>

#include "StoreFixture.h"

namespace {

// Names the sprites id_0, id_1 and so on, so a sprite's name tells its index.
Theme ThemeWithSprites(std::string id, int count) {
    Theme theme;
    theme.id = std::move(id);
    for (int i = 0; i < count; ++i) {
        theme.sprites.emplace_back().name = theme.id + "_" + std::to_string(i);
    }
    return theme;
}

TEST(ThemeTest, GetSpriteByIndexGivesNoneOutsideTheList) {
    const Theme theme = ThemeWithSprites("sea", 3);
    const struct {
        int index;
        const char* name;  // null: no sprite
    } cases[] = {{0, "sea_0"}, {2, "sea_2"}, {3, nullptr}, {-1, nullptr}, {1000, nullptr}};
    for (const auto& c : cases) {
        const engine::Sprite* sprite = theme.GetSprite(c.index);
        if (c.name == nullptr) {
            EXPECT_EQ(sprite, nullptr) << c.index;
        } else {
            ASSERT_NE(sprite, nullptr) << c.index;
            EXPECT_EQ(sprite->name, c.name);
        }
    }
}

// The added sprite repeats the name at index 1, and the address shows that the earlier one is
// returned. Names are compared with case.
TEST(ThemeTest, GetSpriteByNameGivesTheFirstWithThatName) {
    Theme theme = ThemeWithSprites("sea", 2);
    theme.sprites.emplace_back().name = "sea_1";
    EXPECT_EQ(theme.GetSprite("sea_1"), &theme.sprites[1]);
    EXPECT_EQ(theme.GetSprite("SEA_1"), nullptr);
    EXPECT_EQ(theme.GetSprite(""), nullptr);
}

TEST(ThemeTest, GenerateIDFillsOnlyAMissingId) {
    Theme named = ThemeWithSprites("sea", 0);
    named.GenerateID();
    EXPECT_EQ(named.id, "sea");

    Theme unnamed;
    unnamed.GenerateID();
    EXPECT_EQ(unnamed.id.size(), 36u);
}

// A name of its own for the unlock test, since gtest groups tests by their fixture class.
class ThemeUnlockTest : public StoreFixture {};

TEST_F(ThemeUnlockTest, UnlockIsStoredUnderTheIdWithTheBooleanEncoding) {
    Theme theme = ThemeWithSprites("sea", 0);
    EXPECT_FALSE(theme.unlock());
    theme.Unlock();
    EXPECT_EQ(store->GetInt("seaunlock", -1), 1);
    EXPECT_TRUE(ThemeWithSprites("sea", 0).unlock());  // a copy agrees: nothing in memory

    Settings::SetSaveMode(1);  // unlocking is for the player, not per saved game
    EXPECT_TRUE(theme.unlock());

    // Only 1 has been seen to mean unlocked; 2 must read as locked, so a plain test for non-zero
    // would fail here.
    store->SetInt("seaunlock", 2);
    EXPECT_FALSE(theme.unlock());
}

}  // namespace
