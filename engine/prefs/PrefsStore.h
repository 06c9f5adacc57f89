// The player's preferences: typed values by key, kept in a JSON file that survives crashes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/FileSystem.h"
#include "engine/prefs/PrefsFormat.h"

namespace engine {

/// Int, float and string values by key, kept in "prefs.json" in a folder. The file holds a
/// section per type (see PrefsFormat), so a value reads back only as the type it was set
/// with; asked as another type, it reads as the default.
///
/// Changes are written on Flush(), OnPause(), OnQuit(), on destruction, and by Tick() once a
/// change is kAutoFlushDelay old. Every write replaces the file atomically (AtomicFile).
/// Nothing here throws. A file that cannot be read (not a regular file, larger than
/// kMaxFileBytes) or understood is moved aside to "prefs.json.corrupt-<unix time>" and the
/// store starts empty. A file with values it cannot hold (an int out of range, a value of
/// another type) loses those only, each with a warning; a copy of it as it was is kept aside
/// the same way and the file itself stays until the next write. A write that fails is logged
/// and retried later, the values staying in memory. Not thread-safe.
class PrefsStore {
  public:
    /// How long a change waits for Tick() to write it: changes made together share a write.
    static constexpr double kAutoFlushDelay = 0.5;
    /// The largest file the store reads; a larger one is damaged. Values of a game need a
    /// few kilobytes, and a bound keeps a runaway file from taking the memory with it.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    /// Loads folder/prefs.json, creating the folder if missing. When the folder cannot be
    /// created, logs an error and keeps the values in memory only (flushes fail and log).
    /// The file is read and written through `files`, which must outlive the store.
    explicit PrefsStore(std::filesystem::path folder, FileSystem& files = FileSystem::Native());
    /// Flushes unsaved changes.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// The value of key, or defaultValue when it is missing or of another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    /// Sets key to value, replacing a value of any type. A pair the file cannot hold
    /// unchanged (a float that is not finite, text that is not UTF-8) is not stored, and a
    /// warning is logged.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Replaces every value by those of `other`, as if each were set here.
    void CopyValuesFrom(const PrefsStore& other);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes unsaved changes now. True when the file holds every value (also when there
    /// was nothing to write); false after logging why it could not be written.
    bool Flush();
    /// Called by the loop every frame with its real-time clock. Flushes once a change has
    /// waited kAutoFlushDelay since the first Tick that saw it. After a failed write, the
    /// next automatic attempt waits for the next change, so a read-only disk does not log
    /// every frame.
    void Tick(double nowSeconds);
    /// The game goes to the background or closes: write now, it may never come back.
    void OnPause();
    void OnQuit();

    /// Writes every value as the file would hold it to a free "prefs.json.corrupt-<unix
    /// time>" and logs problem with it, so that values the game is about to replace (a saved
    /// game it cannot restore) stay at hand. False, after logging, when it cannot be written.
    bool KeepCopyAside(std::string_view problem);

    /// The file the values are kept in.
    const std::filesystem::path& FilePath() const { return file; }

  private:
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view operation, std::string_view key, PrefsValue value);
    void MarkChanged();
    void Load();
    void MoveAside(std::string_view problem);

    FileSystem& files;
    std::filesystem::path file;
    PrefsValues values;
    bool dirty = false;  // memory holds changes the file lacks
    // A change Tick() should write: armed by a change, disarmed by any flush attempt.
    bool autoFlushArmed = false;
    std::optional<double> armedSince;  // when Tick() first saw the armed change
};

}  // namespace engine
