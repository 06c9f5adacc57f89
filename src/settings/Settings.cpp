/*
 * Gives typed access to the preference store, which is looked up anew for each read or write, so
 * it may be installed or replaced while the game runs. Values of the saved game pass through
 * SaveModeKey, which adds the current saveMode to the key; the mode must therefore be set before
 * the values it selects are touched. GetBool and SetBool take the key as it is, so both modes
 * share those values. Nothing here flushes the store; a caller that needs the write at once does
 * that itself.
 */
#include "settings/Settings.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "settings/IntArrayEncoding.h"

namespace {

// Shared by the whole program. A change moves no stored value; it only redirects the keys built
// afterwards.
int saveMode = 0;

// The installed store, or null after reporting its absence. The report is made once per
// absence, so a game without a store does not log on every read.
engine::PrefsStore* Store() {
    static bool absenceReported = false;
    engine::PrefsStore* store = engine::Application::Preferences();
    if (store != nullptr) {
        // Rearms the report, so a store that is removed later is reported missing once more.
        absenceReported = false;
    } else if (!absenceReported) {
        engine::Log::Error("Settings : no preference store is installed; nothing is kept");
        absenceReported = true;
    }
    return store;
}

}  // namespace

int Settings::SaveMode() {
    return saveMode;
}

void Settings::SetSaveMode(int value) {
    saveMode = value;
}

std::string Settings::SaveModeKey(std::string_view key) {
    return std::string(key) + std::to_string(saveMode);
}

std::string Settings::BestScoreKey(std::string_view gameModeName,
                                   std::string_view difficultLevelName) {
    // No save mode is added, so both saved games compete for the same best score.
    return std::string(gameModeName) + std::string(difficultLevelName);
}

int Settings::GetSaveModeInt(std::string_view key) {
    engine::PrefsStore* store = Store();
    return store != nullptr ? store->GetInt(SaveModeKey(key), 0) : 0;
}

void Settings::SetSaveModeInt(std::string_view key, int value) {
    if (engine::PrefsStore* store = Store()) {
        store->SetInt(SaveModeKey(key), value);
    }
}

std::vector<int32_t> Settings::Matrix() {
    engine::PrefsStore* store = Store();
    const std::string key = SaveModeKey(MATRIX);
    // The key is tested first so that a game never saved gives an empty board without Decode
    // reporting damage.
    if (store == nullptr || !store->HasKey(key)) {
        return {};
    }
    // The key is passed with its save mode, so an error names the damaged entry, such as
    // "MATRIX0".
    return IntArrayEncoding::Decode(store->GetString(key), key);
}

void Settings::SetMatrix(std::span<const int32_t> values) {
    if (engine::PrefsStore* store = Store()) {
        store->SetString(SaveModeKey(MATRIX), IntArrayEncoding::Encode(values));
    }
}

std::string Settings::Deal() {
    engine::PrefsStore* store = Store();
    return store != nullptr ? store->GetString(SaveModeKey(DEAL)) : std::string();
}

void Settings::SetDeal(std::string_view code) {
    if (engine::PrefsStore* store = Store()) {
        store->SetString(SaveModeKey(DEAL), code);
    }
}

std::string Settings::Theme() {
    engine::PrefsStore* store = Store();
    // The default is the same with no store and with no stored value, so callers get a usable path
    // either way.
    return store != nullptr ? store->GetString(SaveModeKey(THEME), THEME_PATH)
                            : std::string(THEME_PATH);
}

void Settings::SetTheme(std::string_view value) {
    if (engine::PrefsStore* store = Store()) {
        store->SetString(SaveModeKey(THEME), value);
    }
}

std::optional<std::string> Settings::CurrentTheme() {
    engine::PrefsStore* store = Store();
    const std::string key = SaveModeKey(CURRENT_THEME);
    // Tests for the key itself, which keeps a theme never chosen apart from whatever text is
    // stored.
    if (store == nullptr || !store->HasKey(key)) {
        return std::nullopt;
    }
    return store->GetString(key);
}

void Settings::SetCurrentTheme(std::string_view themeId) {
    if (engine::PrefsStore* store = Store()) {
        store->SetString(SaveModeKey(CURRENT_THEME), themeId);
    }
}

bool Settings::GetBool(std::string_view key) {
    engine::PrefsStore* store = Store();
    // An absent key reads as 0 and so as false. A key whose absence means on, such as MUSIC,
    // cannot be read this way.
    return store != nullptr && store->GetInt(key, 0) == 1;
}

// Both failures leave a trace in the log: a missing store is reported by Store, once per absence,
// and a throwing one here, with the key.
bool Settings::SetBool(std::string_view key, bool value) {
    engine::PrefsStore* store = Store();
    if (store == nullptr) {
        return false;
    }
    // Callers ignore the result, so a throwing store must not escape into the game's flow.
    try {
        store->SetInt(key, value ? 1 : 0);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Settings::SetBool : " + std::string(key) + ": " + error.what());
        return false;
    }
}
