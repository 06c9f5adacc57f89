// Files the store cannot use are kept aside, reported, and replaced by an empty store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "FaultyFileSystem.h"
#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;
using Operation = FaultyFileSystem::Operation;
namespace fs = std::filesystem;

const std::string kAsidePrefix = "prefs.json.corrupt-";

struct Damage {
    const char* name;
    std::string contents;
};

// Every file names the key "coins", so that a store that half-read it would show it.
const Damage kDamages[] = {
    {"Empty", ""},
    {"Truncated", R"({"ints": {"coins": 42}, "floats": {"vol)"},
    {"NotJson", "coins=42\n"},
    {"Binary", std::string("\0\xff\x10 coins", 9)},
    {"TextNotUtf8", "{\"strings\": {\"coins\": \"\xff\"}}"},
    {"TopLevelArray", R"([{"ints": {"coins": 42}}])"},
    {"TopLevelNumber", "42"},
    {"SectionNotObject", R"({"ints": [42]})"},
    {"UnknownSection", R"({"ints": {"coins": 42}, "bools": {"sound": true}})"},
    {"IntHoldsText", R"({"ints": {"coins": "42"}})"},
    {"IntHoldsFraction", R"({"ints": {"coins": 4.2}})"},
    {"IntOutOfRange", R"({"ints": {"coins": 2147483648}})"},
    // Read as a signed 64-bit number this would wrap to -1, which fits an int.
    {"HugeUnsigned", R"({"ints": {"coins": 18446744073709551615}})"},
    {"FloatOutOfRange", R"({"floats": {"coins": 1e39}})"},
    {"FloatHoldsNull", R"({"floats": {"coins": null}})"},
    {"StringHoldsNumber", R"({"strings": {"coins": 42}})"},
    {"KeyInTwoSections", R"({"ints": {"coins": 42}, "strings": {"coins": "42"}})"},
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class PrefsStoreDamagedFile : public testing::TestWithParam<Damage> {
  protected:
    TempFolder folder;
};

TEST_P(PrefsStoreDamagedFile, IsMovedAsideAndTheStoreStartsEmpty) {
    folder.Write("prefs.json", GetParam().contents);
    LogCapture log;
    {
        PrefsStore store(folder.Path());
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "PrefsStore::Load : " + store.FilePath().string()));
        EXPECT_FALSE(store.HasKey("coins"));
        store.SetInt("coins", 1);
        EXPECT_TRUE(store.Flush());
    }
    const std::vector<std::string> aside = folder.NamesStartingWith(kAsidePrefix);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(folder.Read(aside.front()), GetParam().contents);
    EXPECT_EQ(PrefsStore(folder.Path()).GetInt("coins"), 1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, PrefsStoreDamagedFile, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

class PrefsStoreLoad : public testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(PrefsStoreLoad, MissingFileStartsEmptyWithoutError) {
    LogCapture log;
    PrefsStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(log.Entries().empty());
}

// The reader is no stricter than it needs to be: sections may be missing, floats whole.
TEST_F(PrefsStoreLoad, AcceptsAFileWrittenByHand) {
    folder.Write("prefs.json", R"({"floats": {"volume": 1}, "ints": {"coins": -5}})");
    LogCapture log;
    PrefsStore store(folder.Path());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(store.GetFloat("volume"), 1.0f);
    EXPECT_EQ(store.GetInt("coins"), -5);
    EXPECT_TRUE(folder.NamesStartingWith(kAsidePrefix).empty());
}

TEST_F(PrefsStoreLoad, CopiesSetAsideInOneSecondAreAllKept) {
    const std::string damaged[] = {"first", "second", "third"};
    for (const std::string& contents : damaged) {
        folder.Write("prefs.json", contents);
        PrefsStore store(folder.Path());
    }
    std::vector<std::string> kept;
    for (const std::string& name : folder.NamesStartingWith(kAsidePrefix)) {
        kept.push_back(folder.Read(name));
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}

// A folder in place of the file cannot be read by anyone, root included.
TEST_F(PrefsStoreLoad, UnreadableFileIsMovedAside) {
    fs::create_directory(folder.Path() / "prefs.json");
    folder.Write("prefs.json/inside", "kept");
    LogCapture log;
    PrefsStore store(folder.Path());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read (Is a directory)"));
    const std::vector<std::string> aside = folder.NamesStartingWith(kAsidePrefix);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(folder.Read(aside.front() + "/inside"), "kept");
    store.SetInt("coins", 1);
    EXPECT_TRUE(store.Flush());
}

// Root reads and renames whatever the permissions, so the refusals below come from the file
// layer. A good file that cannot be opened, or fails part way, is not half read: all of it
// goes aside as it was.
TEST_F(PrefsStoreLoad, FileWithoutReadPermissionIsMovedAside) {
    const std::string contents = R"({"ints": {"coins": 42}})";
    const struct {
        Operation operation;
        int error;
        const char* reason;
    } cases[] = {
        {Operation::Open, EACCES, "cannot be read (Permission denied)"},
        {Operation::Read, EIO, "cannot be read (Input/output error)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        TempFolder own;
        FaultyFileSystem refusing;
        own.Write("prefs.json", contents);
        refusing.Fail(c.operation, own.Path() / "prefs.json", c.error);
        LogCapture log;
        PrefsStore store(own.Path(), refusing);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
        EXPECT_FALSE(store.HasKey("coins"));
        const std::vector<std::string> aside = own.NamesStartingWith(kAsidePrefix);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(own.Read(aside.front()), contents);
    }
}

TEST_F(PrefsStoreLoad, DamagedFileThatCannotBeMovedIsReportedAndLeftAlone) {
    const fs::path file = folder.Path() / "prefs.json";
    folder.Write("prefs.json", "not JSON");
    FaultyFileSystem files;
    files.Fail(Operation::Rename, file, EACCES);
    LogCapture log;
    PrefsStore store(folder.Path(), files);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "cannot move it aside to " + file.string() + ".corrupt-"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "(Permission denied); starting empty"));
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(folder.Read("prefs.json"), "not JSON");
    EXPECT_TRUE(folder.NamesStartingWith(kAsidePrefix).empty());
}

// A copy of what is about to be replaced stays readable, and the store itself is untouched.
TEST_F(PrefsStoreLoad, KeepCopyAsideWritesEveryValueBesideTheFile) {
    PrefsStore store(folder.Path());
    store.SetInt("coins", 42);
    store.SetString("name", "Ada");
    LogCapture log;
    ASSERT_TRUE(store.KeepCopyAside("the saved game is damaged"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the saved game is damaged; a copy is kept in"));
    const std::vector<std::string> aside = folder.NamesStartingWith(kAsidePrefix);
    ASSERT_EQ(aside.size(), 1u);
    fs::create_directory(folder.Path() / "copy");
    fs::copy_file(folder.Path() / aside.front(), folder.Path() / "copy" / "prefs.json");
    const PrefsStore copy(folder.Path() / "copy");
    EXPECT_EQ(copy.GetInt("coins"), 42);
    EXPECT_EQ(copy.GetString("name"), "Ada");
    EXPECT_EQ(store.GetInt("coins"), 42);
}

}  // namespace
