// A replacement that fails at any step: what it says, and what it leaves on disk.
#include "engine/prefs/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "FaultyFileSystem.h"
#include "TempFolder.h"

namespace {

using engine::AtomicFile;
using Operation = FaultyFileSystem::Operation;
namespace fs = std::filesystem;

struct FailedStep {
    const char* name;
    Operation operation;
    bool ofFolder;  ///< the folder's sync after the rename, else the temporary file
    int error;
    const char* reported;  ///< the start of the error, before the path
    const char* reason;
    const char* contentsAfter;
};

// Up to the rename the old contents stay; after it the new ones are in place even though
// the write reports that it may not survive a power cut.
const FailedStep kFailedSteps[] = {
    {"OpenTemp", Operation::Open, false, EACCES, "cannot write", "Permission denied", "old"},
    {"WriteTemp", Operation::Write, false, ENOSPC, "cannot write", "No space left on device",
     "old"},
    {"SyncTemp", Operation::Sync, false, EIO, "cannot sync", "Input/output error", "old"},
    {"CloseTemp", Operation::Close, false, EIO, "cannot write", "Input/output error", "old"},
    {"Rename", Operation::Rename, false, EACCES, "cannot replace", "Permission denied", "old"},
    {"OpenFolder", Operation::Open, true, EACCES, "cannot sync folder", "Permission denied", "new"},
    {"SyncFolder", Operation::Sync, true, EIO, "cannot sync folder", "Input/output error", "new"},
};

void PrintTo(const FailedStep& step, std::ostream* out) {
    *out << step.name;
}

class AtomicFileWrite : public testing::Test {
  protected:
    TempFolder folder;
    const fs::path target = folder.Path() / "prefs.json";
    const fs::path temp = AtomicFile::TempPathFor(target);
    FaultyFileSystem files;
};

class AtomicFileFailedStep : public AtomicFileWrite,
                             public testing::WithParamInterface<FailedStep> {};

TEST_P(AtomicFileFailedStep, SaysWhichAndLeavesNoTemporaryFile) {
    const FailedStep& step = GetParam();
    folder.Write("prefs.json", "old");
    const fs::path failing = step.ofFolder ? folder.Path() : temp;
    files.Fail(step.operation, failing, step.error);

    std::string error;
    EXPECT_FALSE(AtomicFile::Write(files, target, "new", error));
    const fs::path named = step.ofFolder ? folder.Path() : target;
    EXPECT_EQ(error, std::string(step.reported) + " " + named.string() + " (" + step.reason + ")");
    EXPECT_EQ(folder.Read("prefs.json"), step.contentsAfter);
    EXPECT_FALSE(fs::exists(temp));
}

INSTANTIATE_TEST_SUITE_P(EachStep, AtomicFileFailedStep, testing::ValuesIn(kFailedSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Some file systems cannot sync a folder at all; their renames are as durable as they get.
TEST_F(AtomicFileWrite, AFolderThatCannotBeSyncedStillCountsAsWritten) {
    files.Fail(Operation::Sync, folder.Path(), EINVAL);
    std::string error;
    EXPECT_TRUE(AtomicFile::Write(files, target, "new", error)) << error;
    EXPECT_EQ(folder.Read("prefs.json"), "new");
    EXPECT_FALSE(fs::exists(temp));
}

}  // namespace
