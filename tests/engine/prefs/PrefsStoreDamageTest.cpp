// Files the store cannot use, or values in them, are kept aside, reported and left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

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

// Damage to the file as a whole. Every file names the key "coins", so that a store that half
// read it would show it.
const Damage kDamages[] = {
    {"Empty", ""},
    {"Truncated", R"({"ints": {"coins": 42}, "floats": {"vol)"},
    {"NotJson", "coins=42\n"},
    {"Binary", std::string("\0\xff\x10 coins", 9)},
    {"TextNotUtf8", "{\"strings\": {\"coins\": \"\xff\"}}"},
    {"TopLevelArray", R"([{"ints": {"coins": 42}}])"},
    {"TopLevelNumber", "42"},
    {"SectionNotObject", R"({"ints": [42]})"},
    {"SectionIsANumber", R"({"ints": {"coins": 42}, "floats": 1})"},
    // Numbers past a double are more than the JSON reader can hold, wherever they are.
    {"FloatPastDouble", R"({"ints": {"coins": 42}, "floats": {"v": 1e400}})"},
    {"IntPastDouble", R"({"ints": {"coins": 42, "v": -1e400}})"},
    {"TopLevelPastDouble", "1e400"},
    {"UnknownSectionPastDouble", R"({"ints": {"coins": 42}, "bools": {"v": [1e400]}})"},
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
        EXPECT_TRUE(log.Contains(
            LogLevel::Error, "PrefsStore::Load : " + store.FilePath().string() + " is damaged"));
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

struct BadValue {
    const char* name;
    std::string contents;
    std::vector<std::string> warnings;            ///< one per value dropped, naming it
    std::optional<int> coinsKept = std::nullopt;  ///< an int "coins" that is fine, if any
};

// Values the store cannot hold, in files that are fine otherwise. Every file also holds
// "kept", which must survive the value beside it.
const BadValue kBadValues[] = {
    {"IntHoldsText",
     R"({"ints": {"kept": 7, "coins": "42"}})",
     {R"("coins" in "ints" is not a 32-bit integer)"}},
    {"IntHoldsFraction",
     R"({"ints": {"coins": 4.2, "kept": 7}})",
     {R"("coins" in "ints" is not a 32-bit integer)"}},
    {"IntOutOfRange",
     R"({"ints": {"coins": 2147483648, "kept": 7}})",
     {R"("coins" in "ints" is not a 32-bit integer)"}},
    // Read as a signed 64-bit number this would wrap to -1, which fits an int.
    {"HugeUnsigned",
     R"({"ints": {"kept": 7, "coins": 18446744073709551615}})",
     {R"("coins" in "ints" is not a 32-bit integer)"}},
    {"IntHoldsNestedArrays",
     R"({"ints": {"coins": [[1], {"a": [2]}], "kept": 7}})",
     {R"("coins" in "ints" is not a 32-bit integer)"}},
    {"FloatOutOfRange",
     R"({"floats": {"coins": 1e39}, "ints": {"kept": 7}})",
     {R"("coins" in "floats" is not a finite float)"}},
    {"FloatHoldsNull",
     R"({"ints": {"kept": 7}, "floats": {"coins": null}})",
     {R"("coins" in "floats" is not a finite float)"}},
    {"StringHoldsNumber",
     R"({"strings": {"coins": 42}, "ints": {"kept": 7}})",
     {R"("coins" in "strings" is not a string)"}},
    {"KeyInTwoSections",
     R"({"ints": {"coins": 42, "kept": 7}, "strings": {"coins": "42"}})",
     {R"("coins" in "strings" repeats a key read before)"},
     42},
    {"KeyTwiceInASection",
     R"({"ints": {"coins": 42, "kept": 7, "coins": 43}})",
     {R"("coins" in "ints" repeats a key read before)"},
     42},
    {"SectionTwice",
     R"({"ints": {"coins": 42}, "ints": {"kept": 7, "coins": 43}})",
     {R"("coins" in "ints" repeats a key read before)"},
     42},
    {"UnknownSection",
     R"({"ints": {"kept": 7}, "bools": {"coins": true}})",
     {R"(section "bools" is unknown)"}},
    {"UnknownScalarSection",
     R"({"ints": {"kept": 7}, "coins": 42})",
     {R"(section "coins" is unknown)"}},
    {"SeveralBadValues",
     R"({"ints": {"coins": "a", "kept": 7, "gems": 1.5}, "floats": {"volume": "loud"}})",
     {R"("coins" in "ints" is not a 32-bit integer)", R"("gems" in "ints" is not a 32-bit integer)",
      R"("volume" in "floats" is not a finite float)"}},
};

void PrintTo(const BadValue& bad, std::ostream* out) {
    *out << bad.name;
}

class PrefsStoreBadValue : public testing::TestWithParam<BadValue> {
  protected:
    TempFolder folder;
};

TEST_P(PrefsStoreBadValue, IsDroppedAloneAndTheFileAsItWasIsCopiedAside) {
    const BadValue& bad = GetParam();
    folder.Write("prefs.json", bad.contents);
    {
        LogCapture log;
        PrefsStore store(folder.Path());
        const std::string file = store.FilePath().string();
        for (const std::string& warning : bad.warnings) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                     "PrefsStore::Load : " + file + ": " + warning + "; dropped"))
                << warning;
        }
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, file + " as it was is kept in " + file + ".corrupt-"));
        EXPECT_EQ(store.GetInt("kept"), 7);
        if (bad.coinsKept) {
            EXPECT_EQ(store.GetInt("coins"), *bad.coinsKept);
        } else {
            EXPECT_FALSE(store.HasKey("coins"));
        }
        EXPECT_EQ(folder.Read("prefs.json"), bad.contents) << "replaced before a write";
        store.SetInt("kept", 8);
    }
    const std::vector<std::string> aside = folder.NamesStartingWith(kAsidePrefix);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(folder.Read(aside.front()), bad.contents);
    LogCapture log;
    EXPECT_EQ(PrefsStore(folder.Path()).GetInt("kept"), 8);
    EXPECT_TRUE(log.Entries().empty()) << "the next write left a bad value in the file";
}

INSTANTIATE_TEST_SUITE_P(EachKind, PrefsStoreBadValue, testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of bad values only is still no flood: the first few are named, the rest counted.
TEST(PrefsStoreBadValues, AreNamedUpToTenThenCounted) {
    TempFolder folder;
    std::string contents = R"({"ints": {"kept": 7)";
    for (int i = 0; i < 1000; ++i) {
        contents += ",\"bad" + std::to_string(i) + "\": \"x\"";
    }
    folder.Write("prefs.json", contents + "}}");
    LogCapture log;
    PrefsStore store(folder.Path());
    EXPECT_EQ(store.GetInt("kept"), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, R"("bad9" in "ints")"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, R"("bad10" in "ints")"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, ": 990 more values dropped"));
    EXPECT_LE(log.Entries().size(), 12u);
}

// What is at a path, as far as a test can tell: its kind, and its target or its bytes.
std::string DescribeEntry(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type()) {
        case fs::file_type::symlink:
            return "link to " + fs::read_symlink(path).string();
        case fs::file_type::fifo:
            return "fifo";
        case fs::file_type::directory:
            return "folder holding " + std::to_string(std::distance(fs::directory_iterator(path),
                                                                    fs::directory_iterator()));
        case fs::file_type::regular:
            return "file of " + std::to_string(fs::file_size(path)) + " bytes";
        default:
            return "other";
    }
}

struct Unreadable {
    const char* name;
    // Puts something at prefs.json in the folder, with the file failures that come with it.
    std::function<void(const TempFolder&, FaultyFileSystem&)> make;
    const char* reported;  ///< what the error says after the file's name
};

const std::string kGoodFile = R"({"ints": {"coins": 42}})";

// None of these may block the load or fill the memory: each is moved aside as it is.
// Root reads whatever the permissions, so the refusals of a regular file come from the
// file layer.
const Unreadable kUnreadable[] = {
    {"Folder",
     [](const TempFolder& folder, FaultyFileSystem&) {
         fs::create_directory(folder.Path() / "prefs.json");
         folder.Write("prefs.json/inside", "kept");
     },
     "cannot be read (not a regular file)"},
    {"Fifo",
     [](const TempFolder& folder, FaultyFileSystem&) {
         ASSERT_EQ(::mkfifo((folder.Path() / "prefs.json").c_str(), 0644), 0);
     },
     "cannot be read (not a regular file)"},
    {"LinkToDevZero",
     [](const TempFolder& folder, FaultyFileSystem&) {
         fs::create_symlink("/dev/zero", folder.Path() / "prefs.json");
     },
     "cannot be read (not a regular file)"},
    {"LinkToDevUrandom",
     [](const TempFolder& folder, FaultyFileSystem&) {
         fs::create_symlink("/dev/urandom", folder.Path() / "prefs.json");
     },
     "cannot be read (not a regular file)"},
    {"LinkToDevNull",
     [](const TempFolder& folder, FaultyFileSystem&) {
         fs::create_symlink("/dev/null", folder.Path() / "prefs.json");
     },
     "cannot be read (not a regular file)"},
    {"LinkToAFolder",
     [](const TempFolder& folder, FaultyFileSystem&) {
         fs::create_symlink(folder.Path(), folder.Path() / "prefs.json");
     },
     "cannot be read (not a regular file)"},
    {"OneBytePastTheLimit",
     [](const TempFolder& folder, FaultyFileSystem&) {
         folder.Write("prefs.json", std::string(PrefsStore::kMaxFileBytes + 1, ' '));
     },
     "is larger than 4 MiB"},
    {"OpenRefused",
     [](const TempFolder& folder, FaultyFileSystem& files) {
         folder.Write("prefs.json", kGoodFile);
         files.Fail(Operation::Open, folder.Path() / "prefs.json", EACCES);
     },
     "cannot be read (Permission denied)"},
    {"StatFails",
     [](const TempFolder& folder, FaultyFileSystem& files) {
         folder.Write("prefs.json", kGoodFile);
         files.Fail(Operation::Stat, folder.Path() / "prefs.json", EIO);
     },
     "cannot be read (Input/output error)"},
    // A good file that fails part way is not half read.
    {"ReadFails",
     [](const TempFolder& folder, FaultyFileSystem& files) {
         folder.Write("prefs.json", kGoodFile);
         files.Fail(Operation::Read, folder.Path() / "prefs.json", EIO);
     },
     "cannot be read (Input/output error)"},
};

void PrintTo(const Unreadable& unreadable, std::ostream* out) {
    *out << unreadable.name;
}

class PrefsStoreUnreadableFile : public testing::TestWithParam<Unreadable> {
  protected:
    TempFolder folder;
    FaultyFileSystem files;
};

TEST_P(PrefsStoreUnreadableFile, IsMovedAsideAsItIsAndTheStoreStartsEmpty) {
    GetParam().make(folder, files);
    const fs::path file = folder.Path() / "prefs.json";
    const std::string before = DescribeEntry(file);
    LogCapture log;
    PrefsStore store(folder.Path(), files);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PrefsStore::Load : " + file.string() + " " +
                                                  GetParam().reported + "; moved aside to"));
    EXPECT_FALSE(store.HasKey("coins"));
    const std::vector<std::string> aside = folder.NamesStartingWith(kAsidePrefix);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(DescribeEntry(folder.Path() / aside.front()), before);
    EXPECT_LE(files.BytesRead(), PrefsStore::kMaxFileBytes + 1);
    store.SetInt("coins", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PrefsStore(folder.Path()).GetInt("coins"), 1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, PrefsStoreUnreadableFile, testing::ValuesIn(kUnreadable),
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

// A link is followed to a regular file, and the limit is on the bytes, not above them.
TEST_F(PrefsStoreLoad, ReadsALinkToAFileAndAFileOfExactlyTheLimit) {
    const std::string opening = R"({"ints": {"coins": 42}, "strings": {"pad": ")";
    const std::string closing = "\"}}";
    const std::string full =
        opening + std::string(PrefsStore::kMaxFileBytes - opening.size() - closing.size(), 'x') +
        closing;
    ASSERT_EQ(full.size(), PrefsStore::kMaxFileBytes);
    folder.Write("real.json", full);
    fs::create_symlink(folder.Path() / "real.json", folder.Path() / "prefs.json");
    LogCapture log;
    PrefsStore store(folder.Path());
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    EXPECT_EQ(store.GetInt("coins"), 42);
    EXPECT_EQ(store.GetString("pad").size(), full.size() - opening.size() - closing.size());
}

// How much the peak of this process's resident memory rises while `load` runs, in bytes;
// nothing when the system cannot reset the peak.
std::optional<long> PeakMemoryRiseDuring(const std::function<void()>& load) {
    const auto peakKiB = []() -> long {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) {
                return std::stol(line.substr(6));
            }
        }
        return -1;
    };
    // "5" sets the peak back to what is resident now.
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush) || peakKiB() < 0) {
        return std::nullopt;
    }
    const long before = peakKiB();
    load();
    return (peakKiB() - before) * 1024;
}

// Files at the size limit shaped to cost the most: deep nesting (a recursive reader would
// also overflow its stack), and millions of small containers (a tree of them would take
// hundreds of megabytes). Each must cost little more than its own bytes.
TEST_F(PrefsStoreLoad, WorstCaseFilesAtTheLimitLoadInBoundedMemory) {
    constexpr std::size_t kHalf = PrefsStore::kMaxFileBytes / 2 - 32;
    const std::string deepValue =
        R"({"ints": {"kept": 7, "v": )" + std::string(kHalf, '[') + std::string(kHalf, ']') + "}}";
    std::string manyObjects = R"({"ints": {"kept": 7)";
    for (int i = 0; manyObjects.size() < PrefsStore::kMaxFileBytes - 16; ++i) {
        manyObjects += ",\"" + std::to_string(i) + "\":{}";
    }
    manyObjects += "}}";
    struct Case {
        const char* name;
        std::string contents;
        bool kept;  ///< "kept" survives: only the shaped values are dropped
    };
    const Case cases[] = {
        {"deep value", deepValue, true},
        {"many objects", manyObjects, true},
        {"unclosed nesting", R"({"ints": {"v": )" + std::string(kHalf * 2, '['), false},
        {"top-level array of objects", "[" + std::string(kHalf, '{') + "]", false},
    };
    constexpr long kBound = 64L * 1024 * 1024;
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        ASSERT_LE(tried.contents.size(), PrefsStore::kMaxFileBytes);
        TempFolder own;
        own.Write("prefs.json", tried.contents);
        bool kept = false;
        const std::optional<long> rise = PeakMemoryRiseDuring([&] {
            LogCapture log;
            kept = PrefsStore(own.Path()).GetInt("kept") == 7;
        });
        if (!rise) {
            GTEST_SKIP() << "the system cannot reset the memory peak";
        }
        EXPECT_LT(*rise, kBound);
        EXPECT_EQ(kept, tried.kept);
    }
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
