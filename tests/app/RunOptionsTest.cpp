// The options of a game run as the command line reads them: what each sets and refuses.
#include "RunOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ParsedCommandLine.h"
#include "game/DealCode.h"

namespace {

// Feeds argument lists to ParsedCommandLine and checks which command was chosen, what RunOptions
// then holds, or how the input was refused. Accepted input leaves exitCode false, and the tests
// check that before they read the options through line.Game(). Refused input is expected to give
// exit code 2 and a message in errors, mostly compared word for word from a table. Scene names
// come from SceneCatalog in both the accepting and the refusing test, so neither repeats the list.
TEST(CommandLineChoice, IsTheGameUnlessACommandIsNamed) {
    // The second row shows that options alone do not choose a command: "--headless --frames 3"
    // still means the game.
    const std::pair<std::vector<std::string>, CommandLine::Command> cases[] = {
        {{}, CommandLine::Command::Game},
        {{"--headless", "--frames", "3"}, CommandLine::Command::Game},
        {{"rules"}, CommandLine::Command::Rules},
        {{"simulate", "--pairs", "3"}, CommandLine::Command::Simulate},
    };
    for (const auto& [arguments, command] : cases) {
        const ParsedCommandLine parsed(arguments);
        // A failed ASSERT leaves the whole test, so the rows after a refused one are not tried.
        ASSERT_FALSE(parsed.exitCode) << parsed.errors;
        EXPECT_EQ(parsed.line.Chosen(), command) << testing::PrintToString(arguments);
    }
}

TEST(RunOptions, DefaultsToTheHomeSceneInAWindowUntilThePlayerQuits) {
    const ParsedCommandLine parsed({});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    const RunOptions& options = parsed.line.Game();
    EXPECT_FALSE(options.headless);
    // "--frames 0" is refused, so a false value here can only mean that the option was not given.
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.seed);
    EXPECT_EQ(options.dataDir, "");
    EXPECT_EQ(options.scriptFile, "");
    EXPECT_EQ(options.scene, "Home");
    EXPECT_EQ(options.difficulty, DifficultLevel::Normal);
    EXPECT_EQ(options.screenshot, "");
    EXPECT_EQ(options.ads, AdNetworkMode::Sim);
    EXPECT_FALSE(options.continueGame);
    EXPECT_FALSE(options.deal);
}

TEST(RunOptions, SetsEveryField) {
    // --screenshot is accepted only together with --headless, so the two must stay in the list
    // together. --deal cannot join them, because --continue excludes it.
    const ParsedCommandLine parsed({"--headless", "--scene", "ThemeGallery", "--frames", "120",
                                    "--seed", "18446744073709551615", "--data-dir", "some/dir",
                                    "--script", "taps.txt", "--screenshot", "shot.png", "--ads",
                                    "fail", "--continue"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    const RunOptions& options = parsed.line.Game();
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scene, "ThemeGallery");
    EXPECT_EQ(options.frames, 120u);
    // This is 2^64 - 1, the largest unsigned 64-bit number; one more is among the refused values
    // below.
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.dataDir, "some/dir");
    EXPECT_EQ(options.scriptFile, "taps.txt");
    EXPECT_EQ(options.screenshot, "shot.png");
    EXPECT_EQ(options.ads, AdNetworkMode::Fail);
    EXPECT_TRUE(options.continueGame);
}

TEST(RunOptions, ReadsEachAdsModeAndEveryCataloguedScene) {
    // The names match in lower case only: "SIM" is refused in the table below.
    const std::pair<const char*, AdNetworkMode> modes[] = {
        {"sim", AdNetworkMode::Sim}, {"off", AdNetworkMode::Off}, {"fail", AdNetworkMode::Fail}};
    for (const auto& [name, mode] : modes) {
        const ParsedCommandLine parsed({"--ads", name});
        ASSERT_FALSE(parsed.exitCode) << name << ": " << parsed.errors;
        EXPECT_EQ(parsed.line.Game().ads, mode) << name;
    }
    for (const std::string& scene : SceneCatalog::Names()) {
        const ParsedCommandLine parsed({"--scene", scene});
        ASSERT_FALSE(parsed.exitCode) << scene << ": " << parsed.errors;
        EXPECT_EQ(parsed.line.Game().scene, scene);
    }
}

TEST(RunOptions, ReadsNumbersInPlainDecimalAndKeepsTheLastOfARepeatedOption) {
    // Left to itself, CLI11 would read "010" as octal 8.
    const ParsedCommandLine parsed({"--seed", "010", "--frames=5", "--frames", "7"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    // Read as decimal, the leading zero counts for nothing and "010" gives 10.
    EXPECT_EQ(parsed.line.Game().seed, 10u);
    // The "=" form and the separate value set the same option, so the later 7 replaces the 5.
    EXPECT_EQ(parsed.line.Game().frames, 7u);
}

TEST(RunOptions, ReadsADealCodeAsItsNumberAndPassesItOnAsItsCode) {
    const ParsedCommandLine parsed({"--deal", "7np2f30a"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    const RunOptions& options = parsed.line.Game();
    // Lower case without the hyphen must give the same number as the printed form. Going through
    // Decode keeps the number itself out of the test.
    EXPECT_EQ(options.deal, DealCode::Decode("7NP2-F30A"));
    const std::vector<std::string> arguments = options.GameArguments();
    const auto deal = std::ranges::find(arguments, "--deal");
    // Both checks must come before the dereference: without the option, deal is already end() and
    // may not be advanced, and an option at the very end has no value to read.
    ASSERT_NE(deal, arguments.end());
    ASSERT_NE(deal + 1, arguments.end());
    // The code comes back in upper case with its hyphen, not as it was typed.
    EXPECT_EQ(*(deal + 1), "7NP2-F30A");
}

// One refused command line: the arguments and the message they must produce.
struct BadRunOption {
    std::vector<std::string> arguments;
    const char* line;  ///< the whole of stderr
};

class RunBadOptions : public testing::TestWithParam<BadRunOption> {};

TEST_P(RunBadOptions, AreRefusedWithOneLineThatSaysWhatIsWrong) {
    const ParsedCommandLine parsed(GetParam().arguments);
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_EQ(parsed.output, "");
    // The comparison is exact, including the final newline, so rewording a message means changing
    // its rows in the table.
    EXPECT_EQ(parsed.errors, GetParam().line);
}

// Several rows sit right beside an accepted value: frames 0 under the minimum of 1, a seed of
// 2^64, and deal codes one character away from 7NP2-F30A, the second with the letter O for the
// digit 0. Once a command is named, the message starts with it and points to its own help, as in
// "pairline rules:".
const BadRunOption kBadRunOptions[] = {
    {{"--frames", "-1"},
     "pairline: --frames needs a whole number of at least 1, got \"-1\" (see pairline --help)\n"},
    {{"--frames", "0"},
     "pairline: --frames needs a whole number of at least 1, got \"0\" (see pairline --help)\n"},
    {{"--frames", "abc"},
     "pairline: --frames needs a whole number of at least 1, got \"abc\" (see pairline --help)\n"},
    {{"--seed", "18446744073709551616"},
     "pairline: --seed needs a whole number, got \"18446744073709551616\" (see pairline --help)\n"},
    {{"--seed", "0x10"},
     "pairline: --seed needs a whole number, got \"0x10\" (see pairline --help)\n"},
    {{"--ads", "SIM"},
     "pairline: --ads needs sim, off or fail, got \"SIM\" (see pairline --help)\n"},
    {{"--script", ""}, "pairline: --script needs a file, got \"\" (see pairline --help)\n"},
    {{"--headless", "--frames"}, "pairline: --frames needs a value (see pairline --help)\n"},
    {{"--screenshot", "shot.png"},
     "pairline: --screenshot requires --headless (see pairline --help)\n"},
    {{"--deal", "7NP2-F30B"},
     "pairline: --deal needs a deal code such as 7NP2-F30A (8 letters and digits, checked), got "
     "\"7NP2-F30B\" (see pairline --help)\n"},
    {{"--deal", "7NP2-F3OA"},
     "pairline: --deal needs a deal code such as 7NP2-F30A (8 letters and digits, checked), got "
     "\"7NP2-F3OA\" (see pairline --help)\n"},
    {{"--deal", "7NP2"},
     "pairline: --deal needs a deal code such as 7NP2-F30A (8 letters and digits, checked), got "
     "\"7NP2\" (see pairline --help)\n"},
    {{"--deal", "7NP2-F30A", "--continue"},
     "pairline: --continue excludes --deal (see pairline --help)\n"},
    {{"--bogus"}, "pairline: unknown option \"--bogus\" (see pairline --help)\n"},
    {{"--frames", "3", "bogus"}, "pairline: unknown command \"bogus\" (see pairline --help)\n"},
    {{"--seed", "3", "simulate"},
     "pairline simulate: --seed goes after simulate (see pairline simulate --help)\n"},
    {{"--headless", "rules"},
     "pairline rules: --headless is not an option of rules (see pairline rules --help)\n"},
    {{"rules", "x"}, "pairline rules: unexpected argument \"x\" (see pairline rules --help)\n"},
};

// No name generator is given, so cases are numbered by their place in the table, and a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(RunOptions, RunBadOptions, testing::ValuesIn(kBadRunOptions));

TEST(RunOptions, RefusesASceneOutsideTheCatalogueAndNamesEveryOneInIt) {
    const ParsedCommandLine parsed({"--headless", "--scene", "Nope"});
    EXPECT_EQ(parsed.exitCode, 2);
    // With start position 0, rfind can match only at the beginning, so this is a prefix test: it
    // yields 0 or npos.
    EXPECT_EQ(parsed.errors.rfind("pairline: --scene needs ", 0), 0u) << parsed.errors;
    EXPECT_NE(parsed.errors.find(", got \"Nope\""), std::string::npos) << parsed.errors;
    // The message must follow the catalogue: a scene added there but not listed in the error fails
    // here.
    for (const std::string& scene : SceneCatalog::Names()) {
        EXPECT_NE(parsed.errors.find(scene), std::string::npos) << scene;
    }
}

}  // namespace
