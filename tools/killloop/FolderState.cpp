/*
 * Takes a read-only snapshot of a game's data folder, so that two of them can be compared around a
 * step. FolderState::Of looks at the files themselves, and ReadPrefs passes the contents of
 * prefs.json through the game's own decoder. Whatever is absent leaves its field at the default.
 */
#include "FolderState.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <variant>

#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsFormat.h"

namespace {

constexpr const char* kPrefsName = "prefs.json";
constexpr const char* kAsidePrefix = "prefs.json.corrupt-";

// Damage and the save flag are separate results: a file decoded with a problem reports damage and
// still yields its flag, while a refused one yields only damage.
void ReadPrefs(const std::filesystem::path& file, int saveMode, FolderState& state) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) {
        state.damage = "cannot be read";
        return;
    }
    std::string problem;
    const std::optional<engine::PrefsValues> values = engine::PrefsFormat::Decode(text, problem);
    // A value dropped while the rest was kept is damage too.
    if (!values || !problem.empty()) {
        state.damage = problem.empty() ? "refused" : problem;
    }
    if (!values) {
        return;
    }
    // For save mode 1 this looks up HAS_SAVE1; a missing or non-integer value leaves hasSave at 0.
    const auto hasSave = values->find("HAS_SAVE" + std::to_string(saveMode));
    if (hasSave != values->end() && std::holds_alternative<int>(hasSave->second)) {
        state.hasSave = std::get<int>(hasSave->second);
    }
}

}  // namespace

FolderState FolderState::Of(const std::filesystem::path& folder, int saveMode) {
    FolderState state;
    const std::filesystem::path prefs = folder / kPrefsName;
    std::error_code error;
    state.prefsPresent = std::filesystem::exists(prefs, error);
    if (state.prefsPresent) {
        ReadPrefs(prefs, saveMode, state);
    }
    const auto tempWritten =
        std::filesystem::last_write_time(engine::AtomicFile::TempPathFor(prefs), error);
    // A successful call clears `error`, so an earlier failure does not count here.
    if (!error) {
        state.tempWritten = tempWritten;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kAsidePrefix)) {
            state.asideFiles.insert(name);
        }
    }
    return state;
}
