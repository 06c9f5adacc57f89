/*
 * Keeps the records and the running game in the preferences as encoded int lists. A record's key
 * comes from its mode and difficulty, the running game's from the save mode. Without a preferences
 * store, reads find nothing and writes do nothing, so callers need no check of their own. A record
 * that is absent or cannot be decoded reads as a fresh one.
 */
#include "game/StatsStore.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/DifficultLevelNames.h"
#include "settings/IntArrayEncoding.h"
#include "settings/Settings.h"

namespace {

// The home screen's two saved games.
constexpr int kSaveModes = 2;

// No store and no key both give an empty list, which ReadDecoded takes as nothing stored.
std::vector<int32_t> ReadValues(const std::string& key) {
    engine::PrefsStore* store = engine::Application::Preferences();
    if (store == nullptr || !store->HasKey(key)) {
        return {};
    }
    return IntArrayEncoding::Decode(store->GetString(key), key);
}

void WriteValues(const std::string& key, const std::vector<int32_t>& values) {
    if (engine::PrefsStore* store = engine::Application::Preferences()) {
        store->SetString(key, IntArrayEncoding::Encode(values));
    }
}

// Decodes the values of key as T, or gives none, with a warning when something was there.
template <class T>
std::optional<T> ReadDecoded(const std::string& key) {
    const std::vector<int32_t> values = ReadValues(key);
    // Sorted out before Decode, so a first start does not log the warning meant for values that
    // cannot be read.
    if (values.empty()) {
        return std::nullopt;
    }
    std::optional<T> decoded = T::Decode(values);
    if (!decoded) {
        engine::Log::Warning("StatsStore : " + key + " holds no statistics; starting afresh");
    }
    return decoded;
}

}  // namespace

// The key holds the names of both values, so changing a name leaves the record stored under the
// old one unread.
std::string StatsStore::RecordKey(GameMode mode, DifficultLevel difficulty) {
    return std::string(RECORD) + std::string(EnumName(mode)) + std::string(EnumName(difficulty));
}

StatsRecord StatsStore::Read(GameMode mode, DifficultLevel difficulty) {
    return ReadDecoded<StatsRecord>(RecordKey(mode, difficulty)).value_or(StatsRecord{});
}

void StatsStore::Write(GameMode mode, DifficultLevel difficulty, const StatsRecord& record) {
    WriteValues(RecordKey(mode, difficulty), record.Encode());
}

std::optional<RunningGame> StatsStore::ReadRunningGame() {
    return ReadDecoded<RunningGame>(Settings::SaveModeKey(RUNNING_GAME));
}

void StatsStore::WriteRunningGame(const RunningGame& game) {
    WriteValues(Settings::SaveModeKey(RUNNING_GAME), game.Encode());
}

int StatsStore::NewGameId() {
    engine::PrefsStore* store = engine::Application::Preferences();
    if (store == nullptr) {
        return 0;
    }
    // With no counter stored the first id is 1, which leaves 0 to the case without a store. The
    // new value is stored before it is handed out, so the next call gives a different one.
    const int id = store->GetInt(LAST_GAME_ID, 0) + 1;
    store->SetInt(LAST_GAME_ID, id);
    return id;
}

void StatsStore::ResetAll() {
    engine::PrefsStore* store = engine::Application::Preferences();
    if (store == nullptr) {
        return;
    }
    // Goes through the name tables, so a record is deleted only if its mode and difficulty are
    // listed there.
    for (const EnumEntry<GameMode>& mode : EnumNames<GameMode>::entries) {
        for (const EnumEntry<DifficultLevel>& difficulty : EnumNames<DifficultLevel>::entries) {
            store->DeleteKey(RecordKey(mode.value, difficulty.value));
        }
    }
    for (int saveMode = 0; saveMode < kSaveModes; ++saveMode) {
        // Built from the number itself, so the running records of both saved games go, whichever
        // save mode is current. LAST_GAME_ID is left alone, so ids go on rising after a reset.
        store->DeleteKey(std::string(RUNNING_GAME) + std::to_string(saveMode));
    }
    store->Flush();
}
