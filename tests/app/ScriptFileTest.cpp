// The `--script` file of the built binary: only a small regular file is read, at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "ChildProcess.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One byte past the bound the game reads a script to.
constexpr std::size_t kScriptPastTheLimit = 4 * 1024 * 1024 + 1;

class PairlineScriptFile : public testing::Test {
  protected:
    ChildRun RunWithScript(const fs::path& script) const {
        return RunChild(PAIRLINE_BIN,
                        {"--headless", "--frames", "3", "--data-dir",
                         (folder.Path() / "data").string(), "--script", script.string()},
                        "");
    }

    TempFolder folder;
};

struct RefusedScript {
    const char* name;
    // Makes the script in the folder and returns its path.
    std::function<fs::path(const TempFolder&)> make;
    const char* reason;
};

// A FIFO nobody writes to, or a device that never ends, would block or fill the memory of a
// reader that did not check first.
const RefusedScript kRefusedScripts[] = {
    {"Fifo",
     [](const TempFolder& folder) {
         const fs::path fifo = folder.Path() / "script.fifo";
         EXPECT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
         return fifo;
     },
     "not a regular file"},
    {"DevZero", [](const TempFolder&) { return fs::path("/dev/zero"); }, "not a regular file"},
    {"LinkToDevUrandom",
     [](const TempFolder& folder) {
         fs::create_symlink("/dev/urandom", folder.Path() / "script.txt");
         return folder.Path() / "script.txt";
     },
     "not a regular file"},
    {"Folder", [](const TempFolder& folder) { return folder.Path(); }, "not a regular file"},
    {"PastTheLimit",
     [](const TempFolder& folder) {
         // Comments only: read whole, it would be a good script.
         folder.Write("script.txt", "#" + std::string(kScriptPastTheLimit - 2, ' ') + "\n");
         return folder.Path() / "script.txt";
     },
     "larger than 4 MiB"},
    {"Missing", [](const TempFolder& folder) { return folder.Path() / "none.txt"; },
     "No such file or directory"},
};

void PrintTo(const RefusedScript& script, std::ostream* out) {
    *out << script.name;
}

class PairlineRefusedScript : public PairlineScriptFile,
                              public testing::WithParamInterface<RefusedScript> {};

TEST_P(PairlineRefusedScript, ExitsTwoAtOnceSayingWhy) {
    const fs::path script = GetParam().make(folder);
    const ChildRun run = RunWithScript(script);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_NE(run.errors.find("pairline: cannot read the script " + script.string() + " (" +
                              GetParam().reason + ")"),
              std::string::npos)
        << run.errors;
}

INSTANTIATE_TEST_SUITE_P(EachKind, PairlineRefusedScript, testing::ValuesIn(kRefusedScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty script is one without events, as one of comments only is.
TEST_F(PairlineScriptFile, PlaysAnEmptyScriptAndALinkToAScript) {
    folder.Write("empty.txt", "");
    folder.Write("taps.txt", "frame 1 down 10 20\nframe 2 up 10 20\n");
    fs::create_symlink(folder.Path() / "taps.txt", folder.Path() / "link.txt");
    for (const char* name : {"empty.txt", "link.txt"}) {
        SCOPED_TRACE(name);
        const ChildRun run = RunWithScript(folder.Path() / name);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.errors.find("script"), std::string::npos) << run.errors;
    }
}

}  // namespace
