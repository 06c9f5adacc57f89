// What the data folder holds after a run, as the game would read it.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

struct FolderState {
    bool prefsPresent = false;
    /// Why prefs.json is not a file the game reads whole; empty when it is (or is absent).
    std::string damage;
    /// HAS_SAVE<mode> of the file: 1 while the file says that save mode holds a game.
    int hasSave = 0;
    /// When prefs.json.tmp was last written, if it is there.
    std::optional<std::filesystem::file_time_type> tempWritten;
    /// The names of the files the game set aside as unreadable (prefs.json.corrupt-...).
    std::set<std::string> asideFiles;

    /// Reads `folder`; `saveMode` picks the HAS_SAVE key.
    static FolderState Of(const std::filesystem::path& folder, int saveMode);

    /// Whether a step between `before` and this state wrote a temporary file and left it.
    bool LeftNewTemp(const FolderState& before) const {
        return tempWritten && tempWritten != before.tempWritten;
    }
};
