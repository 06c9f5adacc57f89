// The built pairline binary: its arguments, and `rules` fed through real pipes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"

namespace {

// Starts the built binary as a child process and judges it from outside, by exit code, stdout,
// stderr and the files it leaves. One-shot runs hand over arguments and the whole input at once
// and inspect the result afterwards; the line-by-line test of `rules` keeps its child alive and
// talks to it in turns. Settings that are not arguments reach the child through the inherited
// environment, so they must be in place before it starts. Exit code 2 is expected for refused
// arguments and scripts, 1 for a run that lacks its window, its assets or a writable screenshot.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline yields no extra empty line after a final newline, so "a\nb\n" and "a\nb" both give
    // two lines, while an empty line in the middle is kept and counted.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Seven input lines must give seven answers, good or bad, so that a caller can match them by
// position. An unusable line costs an error answer of its own and does not end the run.
TEST(PairlineRules, AnswersEveryLineInOrderAndSkipsAnOverlongOne) {
    // Past the 16 MiB limit: the rest of it must be dropped, not answered as a line.
    const std::string longLine =
        R"({"op":"strategy","level":1,"pad":")" + std::string(17'000'000, 'x') + "\"}";
    // Adjacent literals are joined before + applies, so each "\n" ends one request. In order: a
    // good request, cut-off JSON, an unknown op, the overlong line, a cell lookup, an empty line,
    // and a last request that ends with the input instead of a newline.
    const std::string input = R"({"op":"strategy","level":4})"
                              "\n"
                              R"({"op":)"
                              "\n"
                              R"({"op":"fly"})"
                              "\n" +
                              longLine +
                              "\n"
                              R"({"op":"cell","id":58,"cols":12})"
                              "\n"
                              "\n"
                              R"({"op":"cellid","cell":[5,10],"cols":12})";  // no newline
    const ChildRun run = RunChild(PAIRLINE_BIN, {"rules"}, input);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<std::string> lines = Lines(run.output);
    // An assertion, since the indexing below needs all seven. Were the tail of the overlong line
    // taken for a line of its own, there would be an eighth. The output is cut to 2000 characters
    // to keep a failure readable.
    ASSERT_EQ(lines.size(), 7u) << run.output.substr(0, 2000);
    EXPECT_EQ(lines[0], R"({"strategy":4})");
    EXPECT_NE(lines[1].find(R"({"error":"bad JSON)"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], R"({"error":"unknown op \"fly\""})");
    EXPECT_EQ(lines[3], R"({"error":"line longer than 16777216 bytes"})");
    // Rows and columns count from 1 here: (5 - 1) * 12 + 10 = 58. The last request asks for the
    // reverse and must come back to 58.
    EXPECT_EQ(lines[4], R"({"cell":[5,10]})");
    EXPECT_EQ(lines[5], R"({"error":"empty line"})");
    EXPECT_EQ(lines[6], R"({"id":58})");
}

// Cells in the answer are [row, column] as they stand when the pair is taken, not as on the
// starting board. That is why [1,1] appears twice: first as a 1, then as the 2 that came from
// [2,1] once the 1 was gone.
TEST(PairlineRules, SolvesABoardAndRefusesAMalformedSolve) {
    const std::string input = R"({"op":"solve","level":2,"board":[[0,0,0,0,0],[0,1,2,1,0],)"
                              R"([0,2,3,3,0],[0,0,0,0,0]]})"
                              "\n"
                              R"({"op":"solve","level":2,"budget":-5,"board":[[0,0],[0,0]]})"
                              "\n";
    const ChildRun run = RunChild(PAIRLINE_BIN, {"rules"}, input);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 2u) << run.output;
    // The threes, then the ones along the empty border, and the 2 in column 1 drops beside
    // the other 2.
    EXPECT_EQ(lines[0], R"({"nodes":3,"pairs":[[[2,2],[2,3]],[[1,1],[1,3]],[[1,1],[1,2]]],)"
                        R"("solvable":true})");
    // The board of this request is well formed, so the negative budget alone causes the refusal,
    // and the message has to name the field and its range.
    EXPECT_EQ(lines[1], R"({"error":"field \"budget\" must be an integer from 1 to 10000000"})");
}

TEST(PairlineRules, AnswersEachLineBeforeTheNextArrives) {
    // A bot waits for each answer; an answer held in the output buffer would hang it.
    // The wait is long for a loaded machine: it ends with the answer, not the bound.
    constexpr int kAnswerWaitMs = 30'000;
    // A live child is needed here: with the whole input given at once, answers held back until the
    // end would look the same as prompt ones.
    ChildProcess child(PAIRLINE_BIN, {"rules"});
    ASSERT_TRUE(child.Write(R"({"op":"strategy","level":12})"
                            "\n"));
    EXPECT_EQ(child.ReadLine(kAnswerWaitMs), R"({"strategy":9})");
    ASSERT_TRUE(child.Write("nonsense\n"));
    // The wait may end without a line, so the value is checked before it is dereferenced.
    const std::optional<std::string> error = child.ReadLine(kAnswerWaitMs);
    ASSERT_TRUE(error.has_value());
    // rfind with position 0 matches only at the start, so this tests for a prefix. The wording
    // after it is left open.
    EXPECT_EQ(error->rfind(R"({"error":)", 0), 0u) << *error;
    // The end of input is what lets the child finish, so it has to come before reading the rest of
    // the output and waiting for the exit. The earlier bad line must not affect the exit code.
    child.CloseInput();
    EXPECT_EQ(child.ReadAllOutput(), "");
    EXPECT_EQ(child.Wait(), 0);
}

struct HelpCase {
    std::vector<std::string> args;
    const char* usage;      ///< the help's usage line
    const char* mentioned;  ///< something only that help tells
};

class PairlineHelp : public testing::TestWithParam<HelpCase> {};

// Help that was asked for is a normal result: it goes to stdout, with nothing on stderr, unlike a
// refusal.
TEST_P(PairlineHelp, IsWrittenOnStdoutWithExitCodeZero) {
    const HelpCase& c = GetParam();
    const ChildRun run = RunChild(PAIRLINE_BIN, c.args, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    // The added newline makes the usage text end its line, so a longer usage line that merely
    // starts the same way does not pass.
    EXPECT_NE(run.output.find(std::string(c.usage) + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.mentioned), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, PairlineHelp,
    testing::Values(
        HelpCase{{"--help"}, "Usage: pairline [OPTIONS] [COMMAND]", "simulate"},
        HelpCase{{"-h"}, "Usage: pairline [OPTIONS] [COMMAND]", "--headless"},
        HelpCase{{"rules", "--help"}, "Usage: pairline rules [OPTIONS]", "cellid"},
        // Help for a command, asked before its name.
        HelpCase{{"--help", "rules"}, "Usage: pairline rules [OPTIONS]", "cellid"},
        HelpCase{{"simulate", "--help"}, "Usage: pairline simulate [OPTIONS]", "--think S"}));

class PairlineRefusal : public testing::TestWithParam<std::vector<std::string>> {};

// Stdout must stay empty, so that a caller reading results from it never takes a refusal for one.
TEST_P(PairlineRefusal, SaysWhyInOneLineOnStderrAndExitsWithTwo) {
    const ChildRun run = RunChild(PAIRLINE_BIN, GetParam(), "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors.rfind("pairline", 0), 0u) << run.errors;
    // The first newline must also be the last character, which means exactly one line. Empty
    // stderr would slip through, as npos equals 0 - 1 in size_t, but the prefix check above
    // already fails on it.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
}

// The cases cover unknown names, options left without their value, values that are not acceptable,
// and options that do not go together: --screenshot, for one, is refused here without --headless
// but works with it in the tests below.
INSTANTIATE_TEST_SUITE_P(CommandLine, PairlineRefusal,
                         testing::Values(std::vector<std::string>{"bogus"},
                                         std::vector<std::string>{"--bogus"},
                                         std::vector<std::string>{"rules", "--fast"},
                                         std::vector<std::string>{"--data-dir"},
                                         std::vector<std::string>{"--headless", "--scene", "Nope"},
                                         std::vector<std::string>{"--screenshot", "shot.png"},
                                         std::vector<std::string>{"--headless", "--bogus"},
                                         std::vector<std::string>{"--headless", "--frames"},
                                         std::vector<std::string>{"--headless", "--frames", "x"},
                                         std::vector<std::string>{"--headless", "--seed", "-1"},
                                         std::vector<std::string>{"--headless", "--ads"},
                                         std::vector<std::string>{"--ads", "SIM"},
                                         std::vector<std::string>{"--headless", "--scene", "Home",
                                                                  "--deal", "7NP2-F30A"},
                                         std::vector<std::string>{"simulate", "--mode", "zen"}));

// The files a run of the binary reads and writes, in a folder of the test's own.
class PairlineRun : public testing::Test {
  protected:
    // Only builds the path and creates nothing, so a test can check that the binary made the
    // folder or file itself.
    std::string TempPath(const std::string& name) const { return (folder.Path() / name).string(); }

    // googletest constructs a new fixture object for each test, so tests do not see each other's
    // files, while several runs within one test can share them.
    TempFolder folder;
};

using PairlineWindow = PairlineRun;
using PairlineHeadless = PairlineRun;

TEST_F(PairlineWindow, SaysSoAndExitsWhenNoWindowCanBeMade) {
    // The child inherits the environment: a video driver that does not exist.
    ASSERT_EQ(setenv("SDL_VIDEODRIVER", "no-such-driver", 1), 0);
    const ChildRun run = RunChild(PAIRLINE_BIN, {"--data-dir", TempPath("window-data")}, "");
    // Removed as soon as the child has ended and before the checks, so that children started by
    // later tests do not inherit the missing driver.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("could not open the game window"), std::string::npos) << run.errors;
}

// SDL's dummy drivers provide a window and sound without a display or sound card. No --data-dir is
// given, so the data folder has to come from XDG_DATA_HOME, with "pairline" added to it.
TEST_F(PairlineWindow, OpensAWindowTitledPairlineAndKeepsItsDataInThePlatformsFolder) {
    const ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    const ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    const ScopedEnvironment data("XDG_DATA_HOME", folder.Path().c_str());
    // A windowed run would otherwise go on until someone closes it; two frames are enough to open
    // the window and end.
    const ChildRun run = RunChild(PAIRLINE_BIN, {"--frames", "2"}, "");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("SdlWindow : \"Pairline\""), std::string::npos) << run.errors;
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "pairline"));
}

// Every run of the game needs the assets; `rules` does not.
TEST(PairlineAssets, AMissingFolderIsOneLineAndExit1BeforeAnythingStarts) {
    TempFolder folder;
    const std::string missing = (folder.Path() / "missing").string();
    const ScopedEnvironment assets("PAIRLINE_ASSETS", missing.c_str());
    // A window that could open would say so on stderr: the check must come first.
    const ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    const std::string dataDir = (folder.Path() / "data").string();
    // One run each for the windowed game, the headless game and the simulation, as each must make
    // the check.
    const std::vector<std::string> runs[] = {{"--frames", "1", "--data-dir", dataDir},
                                             {"--headless", "--data-dir", dataDir},
                                             {"simulate", "--pairs", "1", "--data-dir", dataDir}};
    for (const std::vector<std::string>& args : runs) {
        const ChildRun run = RunChild(PAIRLINE_BIN, args, "");
        EXPECT_EQ(run.exitCode, 1) << args[0];
        // Compared in full rather than searched, so any further line on stderr, such as one about
        // the window, fails the test.
        EXPECT_EQ(run.errors,
                  "pairline: PAIRLINE_ASSETS names \"" + missing +
                      "\", not a folder with the game's assets (themes/ThemeResource.json)\n");
        EXPECT_EQ(run.output, "") << args[0];
    }
    // The variable still names the missing folder here, which is what shows that `rules` does
    // without the assets.
    const ChildRun rules = RunChild(PAIRLINE_BIN, {"rules"}, R"({"op":"strategy","level":4})");
    EXPECT_EQ(rules.output, "{\"strategy\":4}\n") << rules.errors;
}

TEST(PairlineAssets, TheBuiltGameFindsThemBesideItselfWithoutTheVariable) {
    TempFolder folder;
    const ScopedEnvironment assets("PAIRLINE_ASSETS", nullptr);
    const std::string shot = (folder.Path() / "gallery.png").string();
    // The scene is drawn into a screenshot, and stderr must stay empty. No --frames is given: a
    // headless run has to end by itself.
    const ChildRun run = RunChild(PAIRLINE_BIN,
                                  {"--headless", "--scene", "ThemeGallery", "--data-dir",
                                   folder.Path().string(), "--screenshot", shot},
                                  "");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
}

TEST_F(PairlineHeadless, RunsTheTicksOfAnEmptySceneAndExitsCleanly) {
    const std::string dataDir = TempPath("data");
    const ChildRun run = RunChild(
        PAIRLINE_BIN,
        {"--headless", "--scene", "Empty", "--frames", "120", "--seed", "3", "--data-dir", dataDir},
        "");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "");
    // The folder did not exist before the run, so the binary has to create it.
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
}

TEST_F(PairlineHeadless, WritesTheLastFrameOfASceneAsAPng) {
    const std::string dataDir = TempPath("shot-data");
    const std::string shot = TempPath("gallery.png");
    const ChildRun run = RunChild(PAIRLINE_BIN,
                                  {"--headless", "--scene", "ThemeGallery", "--frames", "2",
                                   "--data-dir", dataDir, "--screenshot", shot},
                                  "");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::ifstream file(shot, std::ios::binary);
    // Filled with zero bytes first: if the file is missing or too short, they remain and the
    // comparison with the eight-byte PNG signature fails.
    std::string signature(8, '\0');
    file.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

// On Linux /dev/full can be opened, but writing to it fails as on a full disk. The error therefore
// arises while the image is being written, and must still reach the exit code.
TEST_F(PairlineHeadless, ExitsWithAMessageWhenTheScreenshotCannotBeWritten) {
    const ChildRun run = RunChild(
        PAIRLINE_BIN,
        {"--headless", "--data-dir", TempPath("full-data"), "--screenshot", "/dev/full"}, "");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("/dev/full: No space left on device"), std::string::npos)
        << run.errors;
}

TEST_F(PairlineHeadless, PlaysAScriptAndRefusesABadOneWithItsLineNumber) {
    const std::string dataDir = TempPath("script-data");
    const std::string good = TempPath("good.txt");
    const std::string bad = TempPath("bad.txt");
    // The stream is a temporary that closes at the end of the statement, so the script is
    // completely on disk before the child reads it.
    std::ofstream(good) << "# a tap\nframe 2 down 10 20\nframe 3 up 10 20\nframe 4 back\n";
    std::ofstream(bad) << "frame 2 down 10 20\nframe 1 jump\n";

    // Five frames, so that the last command, at frame 4, still falls within the run.
    const ChildRun played = RunChild(
        PAIRLINE_BIN, {"--headless", "--frames", "5", "--data-dir", dataDir, "--script", good}, "");
    EXPECT_EQ(played.exitCode, 0) << played.errors;
    const ChildRun refused = RunChild(PAIRLINE_BIN, {"--headless", "--script", bad}, "");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find("line 2"), std::string::npos) << refused.errors;
    const ChildRun missing =
        RunChild(PAIRLINE_BIN, {"--headless", "--script", dataDir + "/none"}, "");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.errors.find("cannot read the script"), std::string::npos) << missing.errors;
}

TEST_F(PairlineHeadless, RunsTheAdTestSceneInEveryAdsModeAndNamesABadOne) {
    const std::string dataDir = TempPath("ads-data");
    // A failing ad must not fail the game, so "fail" has to exit with 0 like the others.
    for (const char* mode : {"sim", "off", "fail"}) {
        const ChildRun run = RunChild(PAIRLINE_BIN,
                                      {"--headless", "--scene", "AdTest", "--frames", "30", "--ads",
                                       mode, "--data-dir", dataDir},
                                      "");
        EXPECT_EQ(run.exitCode, 0) << mode << ": " << run.errors;
    }
    const ChildRun refused = RunChild(PAIRLINE_BIN, {"--headless", "--ads", "maybe"}, "");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find("--ads needs sim, off or fail, got \"maybe\""), std::string::npos)
        << refused.errors;
}

// The whole hand-off in the real binary: the tap reaches the scene's button at window
// coordinates, the video loads and pays on the network's thread, and the reward reaches
// the screen on the game's thread; closing early pays nothing.
TEST_F(PairlineHeadless, PaysARewardedVideoWatchedToTheEndOnly) {
    const std::string dataDir = TempPath("reward-data");
    const std::string script = TempPath("reward-script");
    const struct {
        int closeFrame;
        bool paid;
    } cases[] = {{340, true}, {100, false}};
    // The two cases differ only in the frame of the closing tap: at 340 the video has played to
    // its end, at 100 it is still running.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.closeFrame);
        const std::string close = std::to_string(test.closeFrame);
        // Opening the stream empties the file, so the second case does not inherit the first one's
        // commands. The close is pressed and released within one frame, in the order of the lines.
        std::ofstream(script) << "frame 5 down 640 360\nframe 6 up 640 360\n"
                              << "frame " << close << " down 1081 35\n"
                              << "frame " << close << " up 1081 35\n";
        // 360 frames leave 20 after the later close, time for the reward to cross to the game's
        // thread and be reported.
        const ChildRun run = RunChild(PAIRLINE_BIN,
                                      {"--headless", "--scene", "AdTest", "--frames", "360",
                                       "--script", script, "--data-dir", dataDir},
                                      "");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        // Compares presence with expectation, so one line checks both that the full view pays and
        // that the early close does not.
        EXPECT_EQ(run.errors.find("Rewarded complete ---") != std::string::npos, test.paid)
            << run.errors;
        // Closing early is no failure: the message must be absent in both cases.
        EXPECT_EQ(run.errors.find("Rewarded fail"), std::string::npos) << run.errors;
    }
}

}  // namespace
