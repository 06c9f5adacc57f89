// The game as `cmake --install` lays it out under a prefix, run from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The desktop entry, the metainfo file, the icons and the entry's Icon key all carry this id. The
// validator cases at the end spell it out in their paths, so a change here has to be made there
// too.
constexpr const char* kAppId = "com.pairline.game";

// Returns the bytes unchanged. A file that can't be opened gives an empty string, so a missing
// file shows up as a failed check in the caller, not as an exception.
std::string ReadInstalledFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// A PNG's width and height, from its header; nothing when the file is no PNG.
std::optional<std::array<uint32_t, 2>> PngSize(const fs::path& path) {
    const std::string bytes = ReadInstalledFile(path);
    // The width and height end at byte 24, so anything shorter can't hold them. The letters "PNG"
    // start at byte 1, after a byte that isn't text.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
        return std::nullopt;
    }
    // PNG numbers have their highest byte first: 00 00 01 00 gives 256. The cast to an unsigned
    // byte keeps values from 0x80 up from being widened as negative numbers.
    auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = at; i < at + 4; ++i) {
            value = (value << 8) | static_cast<uint8_t>(bytes[i]);
        }
        return value;
    };
    return std::array<uint32_t, 2>{word(16), word(20)};
}

/// The files of a folder tree, by their paths within it, sorted.
std::vector<std::string> FilesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // Paths are kept relative to the root, so that two trees in different places give
            // equal lists.
            files.push_back(entry.path().lexically_relative(root).string());
        }
    }
    // A directory iterator promises no order, so without sorting two equal trees could compare as
    // different.
    std::sort(files.begin(), files.end());
    return files;
}

/// A program of the machine's PATH, or nothing when it is not installed.
std::optional<fs::path> InstalledTool(const std::string& name) {
    // getenv returns null for an unset variable, and a stream can't be built from null, hence the
    // empty text.
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');) {
        const fs::path candidate = fs::path(folder) / name;
        std::error_code error;
        // The error_code overload reports an unreadable folder as "not a file" instead of
        // throwing, so the search goes on with the next folder.
        if (!folder.empty() && fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

/// Every "--name" an option list of `help` shows.
std::vector<std::string> LongOptions(const std::string& help) {
    std::vector<std::string> names;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find("--");
        // Takes "--" only near the start of an indented line: "  --seed" has it at 2 and "
        // -h,--help" at 5, while one inside a description lies further right and is passed over.
        if (line.starts_with("  ") && start != std::string::npos && start < 6) {
            // The name runs to the next space. If there is none, the length becomes huge and
            // substr stops at the end of the line.
            names.push_back(line.substr(start, line.find(' ', start) - start));
        }
    }
    return names;
}

/// The working folder for a scope.
class WorkingFolder {
  public:
    // The old folder is saved before the change. The working folder belongs to the whole process,
    // and programs started within the scope inherit it.
    explicit WorkingFolder(const fs::path& folder) : saved(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(saved); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    fs::path saved;
};

/// One install into a temporary prefix, shared by the suite: it copies every asset.
class InstalledGame : public testing::Test {
  protected:
    // The result is only stored here. SetUp checks it before each test, so after a failed install
    // every test fails with the installer's output.
    static void SetUpTestSuite() {
        prefix = std::make_unique<TempFolder>();
        install = std::make_unique<ChildRun>(
            RunChild(PAIRLINE_CMAKE,
                     {"--install", PAIRLINE_BUILD_DIR, "--prefix", prefix->Path().string()}, ""));
    }
    static void TearDownTestSuite() {
        install.reset();
        prefix.reset();
    }
    void SetUp() override { ASSERT_EQ(install->exitCode, 0) << install->output << install->errors; }

    static fs::path Installed(const std::string& relative) { return prefix->Path() / relative; }
    static std::string Binary() { return Installed("bin/pairline").string(); }
    static std::string DesktopEntry() {
        return ReadInstalledFile(
            Installed(std::string("share/applications/") + kAppId + ".desktop"));
    }

    static inline std::unique_ptr<TempFolder> prefix;
    static inline std::unique_ptr<ChildRun> install;
};

TEST_F(InstalledGame, PutsTheGameItsDataAndItsDesktopFilesUnderThePrefix) {
    const std::string id = kAppId;
    // Compares the lists of names, so a missing or an extra asset fails, but the contents aren't
    // compared.
    EXPECT_EQ(FilesUnder(Installed("share/pairline/assets")), FilesUnder(PAIRLINE_ASSETS));
    const std::string files[] = {"bin/pairline", "share/applications/" + id + ".desktop",
                                 "share/metainfo/" + id + ".metainfo.xml",
                                 "share/man/man6/pairline.6.gz"};
    for (const std::string& file : files) {
        EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
    }
    const std::string entry = DesktopEntry();
    // The newlines on both sides make the match cover a whole line: "Exec=pairline" with an
    // argument after it, or "TryExec=pairline", would not pass for the line checked next.
    EXPECT_NE(entry.find("\nCategories=Game;LogicGame;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=pairline\n"), std::string::npos) << entry;
    const fs::perms mode = fs::status(Binary()).permissions();
    EXPECT_NE(mode & fs::perms::others_exec, fs::perms::none);
}

TEST_F(InstalledGame, HasTheIconAtEverySizeTheIconThemeReadsUnderTheDesktopEntrysName) {
    EXPECT_NE(DesktopEntry().find(std::string("\nIcon=") + kAppId + "\n"), std::string::npos)
        << DesktopEntry();
    for (const uint32_t size : {16u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon =
            Installed("share/icons/hicolor/" + folder + "/apps/" + kAppId + ".png");
        // PngSize gives nothing for a missing or unreadable icon, and an empty optional never
        // equals a size, so absence fails here as well.
        EXPECT_EQ(PngSize(icon), (std::array<uint32_t, 2>{size, size})) << icon;
    }
}

TEST_F(InstalledGame, RunsHeadlessFromAnotherFolderWithTheAssetsOfItsPrefix) {
    // Declared before `cwd`, so it is destroyed after it: the process has left the folder by the
    // time the folder goes.
    const TempFolder elsewhere;
    const WorkingFolder cwd(elsewhere.Path());
    const ScopedEnvironment assets("PAIRLINE_ASSETS", nullptr);
    // Relative paths: what the run writes lands in the folder it was started from.
    const ChildRun run =
        RunChild(Binary(),
                 {"--headless", "--scene", "TimeModeScene", "--frames", "30", "--seed", "5",
                  "--data-dir", "data", "--trace", "trace.jsonl", "--screenshot", "shot.png"},
                 "");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string trace = elsewhere.Read("trace.jsonl");
    // The trace is searched as raw text, so these checks also depend on the order of its fields
    // and on there being no spaces between them.
    EXPECT_NE(trace.find(R"("event":"scene","name":"TimeModeScene")"), std::string::npos) << trace;
    EXPECT_NE(trace.find(R"("event":"board")"), std::string::npos) << trace;
    EXPECT_TRUE(PngSize(elsewhere.Path() / "shot.png").has_value());
}

TEST_F(InstalledGame, PrintsItsVersion) {
    const ChildRun run = RunChild(Binary(), {"--version"}, "");
    EXPECT_EQ(run.exitCode, 0);
    // Both streams are compared whole, so one extra line on either fails the test.
    EXPECT_EQ(run.output, std::string("pairline ") + PAIRLINE_VERSION + "\n");
    EXPECT_EQ(run.errors, "");
}

TEST_F(InstalledGame, ItsManualPageShowsEveryOptionOfTheHelp) {
    const std::optional<fs::path> man = InstalledTool("man");
    if (!man) {
        GTEST_SKIP() << "man is not installed";
    }
    // The plain locale keeps the hyphens of option names as ASCII, and the wide page keeps the
    // phrases searched for from being broken across lines.
    const ScopedEnvironment plain("LC_ALL", "C");
    const ScopedEnvironment wide("MANWIDTH", "200");
    // "-P cat" prints without a pager that would wait for keys, and "-l" takes the argument as a
    // file instead of a page name to look up.
    const ChildRun page =
        RunChild(man->string(), {"-P", "cat", "-l", Installed("share/man/man6/pairline.6.gz")}, "");
    ASSERT_EQ(page.exitCode, 0) << page.errors;
    EXPECT_NE(page.output.find("pairline - a connect-two tile-matching puzzle"), std::string::npos)
        << page.output;
    // The empty command stands for the game's own help, the other two for the help of its
    // subcommands.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{}, {"rules"}, {"simulate"}}) {
        std::vector<std::string> args = command;
        args.push_back("--help");
        const ChildRun help = RunChild(Binary(), args, "");
        const std::vector<std::string> options = LongOptions(help.output);
        // Without this, a help text in which no option is recognised would pass, as the loop below
        // would have nothing to check.
        EXPECT_GE(options.size(), 1u) << help.output;
        for (const std::string& option : options) {
            EXPECT_NE(page.output.find(option), std::string::npos) << option;
        }
    }
}

// A checking program looked up on the PATH, and the arguments that go before the file it checks.
struct Validator {
    const char* tool;
    std::vector<std::string> options;
    const char* file;  ///< under the prefix, after the application's id
};

// GoogleTest runs the inherited suite set-up for this suite too, so the game is installed a second
// time, into a new prefix.
class InstalledDesktopFile : public InstalledGame, public testing::WithParamInterface<Validator> {};

TEST_P(InstalledDesktopFile, PassesItsValidator) {
    const Validator& check = GetParam();
    const std::optional<fs::path> tool = InstalledTool(check.tool);
    if (!tool) {
        // A machine without the tool skips the case, so a passing run doesn't show that the file
        // was validated.
        GTEST_SKIP() << check.tool << " is not installed";
    }
    std::vector<std::string> args = check.options;
    args.push_back(Installed(check.file).string());
    const ChildRun run = RunChild(tool->string(), args, "");
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
}

// No name function is given, so the cases are known by their index, /0 and /1, and reordering them
// renames the tests.
INSTANTIATE_TEST_SUITE_P(Install, InstalledDesktopFile,
                         testing::Values(Validator{"desktop-file-validate",
                                                   {},
                                                   "share/applications/com.pairline.game.desktop"},
                                         Validator{
                                             "appstreamcli",
                                             {"validate", "--no-net", "--pedantic"},
                                             "share/metainfo/com.pairline.game.metainfo.xml"}));

}  // namespace
