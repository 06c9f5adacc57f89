// When changes reach the file, and what happens when they cannot.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "FaultyFileSystem.h"
#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;
namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;

// What a fresh store on the folder sees, that is what the file holds.
int CoinsOnDisk(const TempFolder& folder) {
    return PrefsStore(folder.Path()).GetInt("coins", -1);
}

int FlushErrors(const LogCapture& log) {
    int count = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        count += entry.level == LogLevel::Error && entry.text.starts_with("PrefsStore::Flush");
    }
    return count;
}

class PrefsStoreFlush : public testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(PrefsStoreFlush, TickWritesAChangeWithinASecondButNotAtOnce) {
    PrefsStore store(folder.Path());
    double now = 100.0;
    for (; now < 102.0; now += kFrame) {
        store.Tick(now);
    }
    EXPECT_FALSE(fs::exists(store.FilePath())) << "nothing changed, nothing to write";

    store.SetInt("coins", 5);
    const double changedAt = now;
    std::optional<double> writtenAt;
    while (!writtenAt && now < changedAt + 2.0) {
        now += kFrame;
        store.Tick(now);
        if (CoinsOnDisk(folder) == 5) {
            writtenAt = now;
        }
    }
    ASSERT_TRUE(writtenAt) << "not written two seconds after the change";
    EXPECT_GE(*writtenAt - changedAt, PrefsStore::kAutoFlushDelay);
    EXPECT_LE(*writtenAt - changedAt, 1.0);
}

// Waiting for the changes to stop would never write a value that changes every frame.
TEST_F(PrefsStoreFlush, TickWritesValuesThatKeepChanging) {
    PrefsStore store(folder.Path());
    const double start = 50.0;
    int coins = 0;
    for (double now = start; now < start + 1.0; now += kFrame) {
        store.SetInt("coins", ++coins);
        store.Tick(now);
    }
    EXPECT_GT(CoinsOnDisk(folder), 0);
}

TEST_F(PrefsStoreFlush, RequestPauseQuitAndDestructionWriteAtOnce) {
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<PrefsStore>&)> trigger;
    };
    const Case cases[] = {
        {"Flush", [](auto& store) { EXPECT_TRUE(store->Flush()); }},
        {"OnPause", [](auto& store) { store->OnPause(); }},
        {"OnQuit", [](auto& store) { store->OnQuit(); }},
        {"destructor", [](auto& store) { store.reset(); }},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        TempFolder own;
        auto store = std::make_unique<PrefsStore>(own.Path());
        store->SetInt("coins", 9);
        tried.trigger(store);
        EXPECT_EQ(CoinsOnDisk(own), 9);
    }
}

struct Unwritable {
    const char* name;
    // Makes the folder the store is given, inside a scratch folder, and the file failures
    // that come with it.
    std::function<fs::path(const TempFolder&, FaultyFileSystem&)> make;
    const char* osError;
};

// Root writes through permissions, so the first three cases are real folders that refuse root
// too: a path that is a regular file, /proc, which exists but takes no new files, and a
// folder where the temporary file would go. A
// folder without write permission refuses the temporary file to anyone else, and does so
// here through the file layer, so that the case runs as root as well.
const Unwritable kUnwritable[] = {
    {"PathIsAFile",
     [](const TempFolder& scratch, FaultyFileSystem&) {
         scratch.Write("blocker", "");
         return scratch.Path() / "blocker";
     },
     "Not a directory"},
    {"Proc", [](const TempFolder&, FaultyFileSystem&) { return fs::path("/proc"); },
     "No such file or directory"},
    {"TempIsAFolder",
     [](const TempFolder& scratch, FaultyFileSystem&) {
         fs::create_directory(engine::AtomicFile::TempPathFor(scratch.Path() / "prefs.json"));
         return scratch.Path();
     },
     "Is a directory"},
    {"ReadOnlyFolder",
     [](const TempFolder& scratch, FaultyFileSystem& files) {
         const fs::path temp = engine::AtomicFile::TempPathFor(scratch.Path() / "prefs.json");
         files.Fail(FaultyFileSystem::Operation::Open, temp, EACCES);
         return scratch.Path();
     },
     "Permission denied"},
};

void PrintTo(const Unwritable& folder, std::ostream* out) {
    *out << folder.name;
}

class PrefsStoreUnwritableFolder : public testing::TestWithParam<Unwritable> {
  protected:
    TempFolder scratch;
};

TEST_P(PrefsStoreUnwritableFolder, FlushFailsWithAnErrorAndTheGameGoesOn) {
    FaultyFileSystem files;
    const fs::path folder = GetParam().make(scratch, files);
    LogCapture log;
    PrefsStore store(folder, files);
    store.SetInt("coins", 5);

    EXPECT_FALSE(store.Flush());
    // The temporary file is what failed, and what the player must look for.
    const std::string temp = engine::AtomicFile::TempPathFor(folder / "prefs.json").string();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PrefsStore::Flush : cannot write " + temp + " (" +
                                                  GetParam().osError + ")"));
    EXPECT_EQ(FlushErrors(log), 1);
    EXPECT_EQ(store.GetInt("coins"), 5);

    // Still unsaved, so every later chance tries again.
    store.OnPause();
    store.OnQuit();
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(FlushErrors(log), 4);
    EXPECT_EQ(store.GetInt("coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(EachKind, PrefsStoreUnwritableFolder, testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreFlush, FailedWriteSucceedsOnceTheFolderIsWritable) {
    folder.Write("blocker", "");
    const fs::path blocked = folder.Path() / "blocker";
    LogCapture log;
    PrefsStore store(blocked);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PrefsStore::PrefsStore : cannot create"));
    store.SetInt("coins", 5);
    EXPECT_FALSE(store.Flush());

    fs::remove(blocked);
    fs::create_directory(blocked);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PrefsStore(blocked).GetInt("coins"), 5);
}

// One error per change, not one per frame, while the disk refuses.
TEST_F(PrefsStoreFlush, FailedAutomaticWriteWaitsForTheNextChange) {
    LogCapture log;
    PrefsStore store("/proc");
    store.SetInt("coins", 5);
    double now = 10.0;
    for (const double end = now + 3.0; now < end; now += kFrame) {
        store.Tick(now);
    }
    EXPECT_EQ(FlushErrors(log), 1);

    store.SetInt("coins", 6);
    for (const double end = now + 3.0; now < end; now += kFrame) {
        store.Tick(now);
    }
    EXPECT_EQ(FlushErrors(log), 2);
}

}  // namespace
