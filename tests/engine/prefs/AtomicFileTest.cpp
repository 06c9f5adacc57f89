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

// The file a failure names: the one that failed, both ends for the rename.
enum class Named { Temp, Rename, Folder };

struct FailedStep {
    const char* name;
    Operation operation;
    Named named;  ///< also where the fault is: the folder, else the temporary file
    int error;
    const char* reported;  ///< the start of the error, before the paths
    const char* reason;
    const char* contentsAfter;
};

// Up to the rename the old contents stay; after it the new ones are in place even though
// the write reports that it may not survive a power cut.
const FailedStep kFailedSteps[] = {
    {"OpenTemp", Operation::Open, Named::Temp, EACCES, "cannot write", "Permission denied", "old"},
    {"WriteTemp", Operation::Write, Named::Temp, ENOSPC, "cannot write", "No space left on device",
     "old"},
    {"SyncTemp", Operation::Sync, Named::Temp, EIO, "cannot sync", "Input/output error", "old"},
    {"CloseTemp", Operation::Close, Named::Temp, EIO, "cannot write", "Input/output error", "old"},
    {"Rename", Operation::Rename, Named::Rename, EACCES, "cannot rename", "Permission denied",
     "old"},
    {"OpenFolder", Operation::Open, Named::Folder, EACCES, "cannot sync folder",
     "Permission denied", "new"},
    {"SyncFolder", Operation::Sync, Named::Folder, EIO, "cannot sync folder", "Input/output error",
     "new"},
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
                             public testing::WithParamInterface<FailedStep> {
  protected:
    std::string NamedPaths(Named named) const {
        switch (named) {
            case Named::Temp:
                return temp.string();
            case Named::Rename:
                return temp.string() + " to " + target.string();
            case Named::Folder:
                return folder.Path().string();
        }
        return {};
    }
};

TEST_P(AtomicFileFailedStep, SaysWhichFileFailedAndLeavesNoTemporaryFile) {
    const FailedStep& step = GetParam();
    folder.Write("prefs.json", "old");
    const fs::path failing = step.named == Named::Folder ? folder.Path() : temp;
    files.Fail(step.operation, failing, step.error);

    std::string error;
    EXPECT_FALSE(AtomicFile::Write(files, target, "new", error));
    EXPECT_EQ(error,
              std::string(step.reported) + " " + NamedPaths(step.named) + " (" + step.reason + ")");
    EXPECT_EQ(folder.Read("prefs.json"), step.contentsAfter);
    EXPECT_FALSE(fs::exists(temp));
}

INSTANTIATE_TEST_SUITE_P(EachStep, AtomicFileFailedStep, testing::ValuesIn(kFailedSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder where the temporary file goes fails every write; the message must point at it,
// since the file the player knows is fine.
TEST_F(AtomicFileWrite, AFolderInPlaceOfTheTemporaryFileIsNamed) {
    folder.Write("prefs.json", "old");
    fs::create_directory(temp);
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(files, target, "new", error));
    EXPECT_EQ(error, "cannot write " + temp.string() + " (Is a directory)");
    EXPECT_EQ(folder.Read("prefs.json"), "old");
}

// Some file systems cannot sync a folder at all; their renames are as durable as they get.
TEST_F(AtomicFileWrite, AFolderThatCannotBeSyncedStillCountsAsWritten) {
    files.Fail(Operation::Sync, folder.Path(), EINVAL);
    std::string error;
    EXPECT_TRUE(AtomicFile::Write(files, target, "new", error)) << error;
    EXPECT_EQ(folder.Read("prefs.json"), "new");
    EXPECT_FALSE(fs::exists(temp));
}

}  // namespace
