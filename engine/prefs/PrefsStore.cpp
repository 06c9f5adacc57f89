/*
 * Keeps typed preferences in a map and mirrors the whole map to prefs.json. Construction loads the
 * file, setters change only memory, and a later Tick, pause, quit or destruction writes the map
 * out through AtomicFile. A file that cannot be used at all is renamed out of the way and the
 * store starts empty. A file with some bad values is loaded without them and copied aside, because
 * the next write would lose them.
 */
#include "PrefsStore.h"

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/SmallFile.h"

namespace engine {

namespace {

// The first notes on values a load dropped, and how many there were: a file of a million
// bad values must flood neither the log nor memory.
struct DroppedNotes {
    static constexpr std::size_t kLogged = 10;
    std::vector<std::string> first;
    std::size_t count = 0;

    void Add(const PrefsFormat::DroppedValue& dropped) {
        // Describe makes its own string, which is needed because the views in dropped end with
        // this call. With 12 drops, ten strings are kept and count reaches 12.
        if (count++ < kLogged) {
            first.push_back(dropped.Describe());
        }
    }
};

// Asks about the name itself rather than what a link points to, so a dangling link counts as
// taken. A status that cannot be read counts as absent.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// "<file>.corrupt-<unix time>", with a counter when a copy from the same second is there.
std::filesystem::path FreeAsidePath(const std::filesystem::path& file) {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    std::filesystem::path base = file;
    base += ".corrupt-";
    base += std::to_string(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
    std::filesystem::path aside = base;
    // The first copy has no counter: for second 1000 the names tried end in .corrupt-1000, then
    // .corrupt-1000-2, then .corrupt-1000-3.
    for (int copy = 2; Exists(aside); ++copy) {
        aside = base;
        aside += "-";
        aside += std::to_string(copy);
    }
    return aside;
}

// Writes contents to a free aside path and returns it; nothing, with the reason in error,
// when it cannot be written.
std::optional<std::filesystem::path> WriteAside(FileSystem& files,
                                                const std::filesystem::path& file,
                                                std::string_view contents, std::string& error) {
    std::filesystem::path aside = FreeAsidePath(file);
    if (!AtomicFile::Write(files, aside, contents, error)) {
        return std::nullopt;
    }
    return aside;
}

// The file stays in place until the next write replaces it; the copy keeps what was
// dropped, byte for byte, for whoever wants to mend it by hand.
void KeepDroppedAside(FileSystem& files, const std::filesystem::path& file, std::string_view text,
                      const DroppedNotes& dropped) {
    const std::string what = "PrefsStore::Load : " + file.string();
    for (const std::string& why : dropped.first) {
        Log::Warning(what + ": " + why + "; dropped");
    }
    // With 12 drops, the ten lines above are followed by one saying that 2 more were dropped.
    if (dropped.count > dropped.first.size()) {
        Log::Warning(what + ": " + std::to_string(dropped.count - dropped.first.size()) +
                     " more values dropped");
    }
    std::string error;
    if (const std::optional<std::filesystem::path> aside = WriteAside(files, file, text, error)) {
        Log::Warning(what + " as it was is kept in " + aside->string());
    } else {
        Log::Error(what + ": cannot keep a copy as it was (" + error + ")");
    }
}

// Floats bit for bit: 0.0 and -0.0 compare equal but are different settings.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    const float* first = std::get_if<float>(&a);
    const float* second = std::get_if<float>(&b);
    if (first != nullptr && second != nullptr) {
        return std::bit_cast<std::uint32_t>(*first) == std::bit_cast<std::uint32_t>(*second);
    }
    // Variants compare their type first, so int 1 and float 1.0 differ here, and setting one over
    // the other counts as a change.
    return a == b;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path folder, FileSystem& files)
    : files(files), file(folder / "prefs.json") {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("PrefsStore::PrefsStore : cannot create " + folder.string() + " (" +
                   error.message() + "); keeping preferences in memory");
        // Without a folder there is nothing to load. The store works from an empty map, and a
        // later Flush still tries to write and logs its own failure.
        return;
    }
    Load();
}

PrefsStore::~PrefsStore() {
    Flush();
}

// A key stored under another type gives the default, with no conversion: after SetInt("coins", 3),
// GetFloat("coins", 0.5f) returns 0.5.
template <typename T>
T PrefsStore::Get(std::string_view key, T defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // The default becomes a std::string so that T is the type the variant holds; a string_view is
    // not one of its alternatives.
    return Get(key, std::string(defaultValue));
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Set("SetInt", key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Set("SetFloat", key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set("SetString", key, std::string(value));
}

// The setters all come through here, and operation only names the caller in the log. The check
// runs before the map is touched, because Encode requires every value in it to be storable. A
// refused value leaves the earlier one in place.
void PrefsStore::Set(std::string_view operation, std::string_view key, PrefsValue value) {
    if (const std::string_view why = PrefsFormat::WhyNotStorable(key, value); !why.empty()) {
        Log::Warning("PrefsStore::" + std::string(operation) + " : \"" + std::string(key) +
                     "\" not stored, " + std::string(why));
        return;
    }
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(key, std::move(value));
    } else if (!SameValue(found->second, value)) {
        found->second = std::move(value);
    } else {
        return;  // unchanged: nothing to write
    }
    MarkChanged();
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found != values.end()) {
        values.erase(found);
        MarkChanged();
    }
}

// Takes the values only; this store keeps its own file. It counts as changed even when both held
// the same values, so the next Flush writes.
void PrefsStore::CopyValuesFrom(const PrefsStore& other) {
    values = other.values;
    MarkChanged();
}

void PrefsStore::DeleteAll() {
    if (!values.empty()) {
        values.clear();
        MarkChanged();
    }
}

// The two flags differ: dirty says the file lags behind memory, autoFlushArmed asks Tick for one
// attempt at writing. armedSince is left alone, so a steady stream of changes cannot keep pushing
// the write back.
void PrefsStore::MarkChanged() {
    dirty = true;
    autoFlushArmed = true;
}

bool PrefsStore::Flush() {
    // Disarmed before the outcome is known, so a failing disk is not tried again on every Tick.
    // After a failure dirty stays set, and the next change or direct Flush tries once more.
    autoFlushArmed = false;
    armedSince.reset();
    if (!dirty) {
        return true;
    }
    std::string error;
    if (!AtomicFile::Write(files, file, PrefsFormat::Encode(values), error)) {
        Log::Error("PrefsStore::Flush : " + error);
        return false;
    }
    dirty = false;
    return true;
}

void PrefsStore::Tick(double nowSeconds) {
    if (!autoFlushArmed) {
        return;
    }
    // Setters have no clock, so the delay counts from the first Tick after a change. If that is
    // Tick(10.0), the write comes with the first Tick at 10.0 + kAutoFlushDelay or later.
    if (!armedSince) {
        armedSince = nowSeconds;
    }
    if (nowSeconds - *armedSince >= kAutoFlushDelay) {
        Flush();
    }
}

void PrefsStore::OnPause() {
    Flush();
}

void PrefsStore::OnQuit() {
    Flush();
}

// Copies the values in memory, not the file on disk, and leaves dirty as it is, so a pending write
// still happens.
bool PrefsStore::KeepCopyAside(std::string_view problem) {
    std::string error;
    const std::optional<std::filesystem::path> aside =
        WriteAside(files, file, PrefsFormat::Encode(values), error);
    if (!aside) {
        Log::Error("PrefsStore::KeepCopyAside : " + std::string(problem) +
                   "; cannot keep a copy (" + error + ")");
        return false;
    }
    Log::Warning("PrefsStore::KeepCopyAside : " + std::string(problem) + "; a copy is kept in " +
                 aside->string());
    return true;
}

void PrefsStore::Load() {
    const SmallFile read = SmallFile::Read(files, file, kMaxFileBytes);
    switch (read.status) {
        case SmallFile::Status::Missing:
            // No file yet, as on a first run, is no problem and is not logged.
            return;
        case SmallFile::Status::TooLarge:
            MoveAside("is " + read.reason);
            return;
        case SmallFile::Status::NotRegular:
        case SmallFile::Status::Failed:
            MoveAside("cannot be read (" + read.reason + ")");
            return;
        case SmallFile::Status::Read:
            break;
    }
    std::string problem;
    DroppedNotes dropped;
    std::optional<PrefsValues> loaded = PrefsFormat::Decode(
        read.text, problem,
        [&dropped](const PrefsFormat::DroppedValue& value) { dropped.Add(value); });
    if (!loaded) {
        MoveAside("is damaged (" + problem + ")");
        return;
    }
    // Assigned without MarkChanged: loading alone causes no write, so even a file with dropped
    // values stays as it is until something changes.
    values = std::move(*loaded);
    if (dropped.count > 0) {
        KeepDroppedAside(files, file, read.text, dropped);
    }
}

// Load comes here before it assigns values, hence the empty start. A rename needs none of the
// contents, so it also serves a file that is too large or cannot be read.
void PrefsStore::MoveAside(std::string_view problem) {
    const std::filesystem::path aside = FreeAsidePath(file);
    // errno is saved at once, since building the messages below could overwrite it.
    const int renameError = files.Rename(file, aside) == 0 ? 0 : errno;
    const std::string what = "PrefsStore::Load : " + file.string() + " " + std::string(problem);
    if (renameError != 0) {
        Log::Error(what + "; cannot move it aside to " + aside.string() + " (" +
                   std::strerror(renameError) + "); starting empty");
    } else {
        Log::Error(what + "; moved aside to " + aside.string() + ", starting empty");
    }
}

}  // namespace engine
