/*
 * Checks the static `Settings` accessors against a real preference store on a temporary folder.
 * Tests write through `Settings` and read the raw keys from the store, or the other way round,
 * which pins both key names and stored forms. The save mode is global state that most keys carry
 * as a suffix, so the fixture puts it back to 0 after each test.
 */
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::Application;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;

class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest() { Install(); }
    // The application must let go of the store here, since the members are destroyed only after
    // this body.
    ~SettingsTest() override {
        Application::SetPreferences(nullptr);
        Settings::SetSaveMode(0);
    }

    // A store on the test's folder, as the game opens it at start.
    void Install() {
        // The order matters. The application drops its pointer before the store dies, and the old
        // store is flushed and gone before the new one opens the folder. Assigning the new store
        // without the reset would construct it first, and it could miss values not yet written.
        Application::SetPreferences(nullptr);
        store.reset();  // flushes, like the game quitting
        store = std::make_unique<PrefsStore>(folder.Path());
        Application::SetPreferences(store.get());
    }

    // Declared before the store so that it outlives it: the store's last flush still needs the
    // folder.
    TempFolder folder;
    std::unique_ptr<PrefsStore> store;
};

struct IntProperty {
    const char* key;
    int (*get)();
    void (*set)(int);
};
// The keys are spelled as they are stored, SHUFFE_NUM and DIFFICULT_LEVER included. A corrected
// spelling would no longer find the saved values.
const IntProperty kIntProperties[] = {
    {"SEARCH_NUM", Settings::SearchNum, Settings::SetSearchNum},
    {"SHUFFE_NUM", Settings::ShuffeNum, Settings::SetShuffeNum},
    {"TIME_NUM", Settings::TimeNum, Settings::SetTimeNum},
    {"HAS_SAVE", Settings::HasSave, Settings::SetHasSave},
    {"GAME_MODE", Settings::GameMode, Settings::SetGameMode},
    {"DIFFICULT_LEVER", Settings::DifficultLevel, Settings::SetDifficultLevel},
    {"LEVEL", Settings::Level, Settings::SetLevel},
    {"SCORE", Settings::Score, Settings::SetScore},
    {"REMAIN_TIME", Settings::RemainTime, Settings::SetRemainTime},
    {"PAIR_NUM", Settings::PairNum, Settings::SetPairNum},
};

TEST_F(SettingsTest, ANeverSavedModeReadsAsDefaults) {
    for (const IntProperty& property : kIntProperties) {
        EXPECT_EQ(property.get(), 0) << property.key;
    }
    EXPECT_TRUE(Settings::Matrix().empty());
    EXPECT_EQ(Settings::Theme(), "CardSprites");
    // The current theme has no default and reads as absent, whereas `Theme` falls back to
    // "CardSprites".
    EXPECT_EQ(Settings::CurrentTheme(), std::nullopt);
    EXPECT_FALSE(Settings::ThemeChanged());
}

TEST_F(SettingsTest, IntPropertiesUseTheirKeyFollowedByTheSaveMode) {
    for (const IntProperty& property : kIntProperties) {
        Settings::SetSaveMode(1);
        property.set(42);
        // For LEVEL the key is "LEVEL1". The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(store->GetInt(std::string(property.key) + "1", -1), 42) << property.key;
        EXPECT_FALSE(store->HasKey(std::string(property.key) + "0")) << property.key;
        // Back in mode 0 the same property reads its own key, which was never written, so the 42
        // must not show.
        Settings::SetSaveMode(0);
        EXPECT_EQ(property.get(), 0) << property.key;
    }
}

TEST_F(SettingsTest, AddAndSpendChangeTheStoredCount) {
    struct Change {
        void (*add)(int);
        void (*spend)(int);
        int (*get)();
    };
    const Change changes[] = {
        {Settings::AddSearch, Settings::SpendSearch, Settings::SearchNum},
        {Settings::AddShuffe, Settings::SpendShuffe, Settings::ShuffeNum},
        {Settings::AddTime, Settings::SpendTime, Settings::TimeNum},
    };
    for (const Change& change : changes) {
        // The folder is new, so each count starts at 0 and ends at 0 + 5 - 2 = 3.
        change.add(5);
        change.spend(2);
        EXPECT_EQ(change.get(), 3);
    }
}

TEST_F(SettingsTest, MatrixIsStoredAsBase64UnderTheSaveModeKey) {
    Settings::SetSaveMode(1);
    const std::vector<int32_t> matrix{1, -2};
    Settings::SetMatrix(matrix);
    // Bytes 01 | 01 00 00 00 | FE FF FF FF, Base64 by python3's base64 module.
    EXPECT_EQ(store->GetString("MATRIX1"), "AQEAAAD+////");
    EXPECT_EQ(Settings::Matrix(), matrix);
}

TEST_F(SettingsTest, ADamagedMatrixReadsEmptyAndNamesItsKey) {
    // After the type byte 5 bytes are left, which is not a whole number of four-byte elements.
    store->SetString("MATRIX0", "AAAAAAAA");  // decodes to 6 bytes
    LogCapture log;
    EXPECT_TRUE(Settings::Matrix().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Corrupt preference file for MATRIX0"));
}

TEST_F(SettingsTest, ThemeKeysFollowTheSaveModeButThemeChangedDoesNot) {
    Settings::SetCurrentTheme("sea");
    Settings::SetTheme("CardSprites2");
    Settings::SetThemeChanged(true);
    EXPECT_EQ(store->GetString("CURRENT_THEME0"), "sea");
    EXPECT_EQ(store->GetString("THEME0"), "CardSprites2");
    // This key has no suffix, so after the switch to mode 1 both themes read as unset while the
    // flag is still seen.
    EXPECT_EQ(store->GetInt("ThemeChanged"), 1);

    Settings::SetSaveMode(1);
    EXPECT_EQ(Settings::CurrentTheme(), std::nullopt);
    EXPECT_EQ(Settings::Theme(), "CardSprites");
    EXPECT_TRUE(Settings::ThemeChanged());
}

TEST_F(SettingsTest, BooleansAreTrueOnlyForTheStoredIntOne) {
    const struct {
        int stored;
        bool read;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        store->SetInt("flag", c.stored);
        EXPECT_EQ(Settings::GetBool("flag"), c.read) << c.stored;
    }
    store->SetString("flag", "1");  // a string is not the int 1
    EXPECT_FALSE(Settings::GetBool("flag"));
    EXPECT_FALSE(Settings::GetBool("absent"));

    // The result tells whether the value was stored; without a store it is false, whichever value
    // was passed.
    EXPECT_TRUE(Settings::SetBool("flag", true));
    EXPECT_EQ(store->GetInt("flag", -1), 1);
    EXPECT_TRUE(Settings::SetBool("flag", false));
    EXPECT_EQ(store->GetInt("flag", -1), 0);
}

TEST_F(SettingsTest, ValuesSurviveARestart) {
    Settings::SetSaveMode(1);
    Settings::SetScore(1234);
    Settings::SetMatrix(std::vector<int32_t>{0, 7, 7, 0});
    // The new store can know the values only from the folder. `Install` leaves the save mode
    // alone, so the reads below still use the keys ending in 1.
    Install();
    EXPECT_EQ(Settings::Score(), 1234);
    EXPECT_EQ(Settings::Matrix(), (std::vector<int32_t>{0, 7, 7, 0}));
}

TEST_F(SettingsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
    Application::SetPreferences(nullptr);
    LogCapture log;
    Settings::SetScore(10);
    EXPECT_EQ(Settings::Score(), 0);
    EXPECT_FALSE(Settings::SetBool("flag", true));
    EXPECT_FALSE(Settings::GetBool("flag"));
    EXPECT_EQ(Settings::Theme(), "CardSprites");
    EXPECT_EQ(Settings::CurrentTheme(), std::nullopt);
    ASSERT_EQ(log.Entries().size(), 1u);  // reported once, not on every access
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);

    // A store coming and going again is a new absence, reported again.
    Application::SetPreferences(store.get());
    // The 10 set while there was no store was dropped, not held back for the next one.
    EXPECT_EQ(Settings::Score(), 0);
    Application::SetPreferences(nullptr);
    // Called only to cause the second report; its value does not matter.
    Settings::Score();
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_FALSE(store->HasKey("SCORE0"));
}

}  // namespace
