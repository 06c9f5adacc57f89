// The options of `pairline simulate`: what each one sets, and what each refuses.
#include "simulate/SimulateOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ParsedCommandLine.h"
#include "TempFolder.h"

namespace {

using Arguments = std::vector<std::string>;

/// The simulate command line with `options` after its name.
Arguments Simulate(const Arguments& options) {
    // The subcommand's name goes first and the options keep their order: {"--pairs", "7"} becomes
    // {"simulate", "--pairs", "7"}, and an empty list leaves the bare command.
    Arguments arguments = {"simulate"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

// With no options given, mode, difficulty, seed and the two limits must test as false, while bot,
// think, data folder and save mode have fixed defaults.
TEST(SimulateOptions, DefaultsToANewFirstBotGameThatRunsUntilLost) {
    const ParsedCommandLine parsed(Simulate({}));
    // A false exitCode means the line was accepted. It is asserted before Simulation() is read, so
    // a refused line stops the test here with its message.
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    const SimulateOptions& options = parsed.line.Simulation();
    EXPECT_FALSE(options.mode);
    EXPECT_FALSE(options.difficulty);
    EXPECT_FALSE(options.seed);
    EXPECT_EQ(options.bot, BotKind::First);
    EXPECT_EQ(options.think, 0.5);
    EXPECT_FALSE(options.pairs);
    EXPECT_FALSE(options.levels);
    EXPECT_EQ(options.dataDir, "");
    EXPECT_EQ(options.saveMode, 0);
    EXPECT_FALSE(options.continueGame);
}

TEST(SimulateOptions, SetsEveryField) {
    // Each value differs from the default checked above, so an option that was parsed but not
    // stored would show. The seed is 2^64 - 1, the largest unsigned 64-bit number, which a signed
    // or floating-point reading would not keep. A think of 0 is the lowest value allowed.
    const ParsedCommandLine parsed(
        Simulate({"--mode", "survival", "--difficulty", "hard", "--seed", "18446744073709551615",
                  "--bot", "random", "--think", "0", "--pairs", "7", "--levels", "2", "--data-dir",
                  "some/dir", "--save-mode", "1", "--continue"}));
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    const SimulateOptions& options = parsed.line.Simulation();
    EXPECT_EQ(options.mode, GameMode::Survival);
    EXPECT_EQ(options.difficulty, DifficultLevel::Hard);
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.bot, BotKind::Random);
    EXPECT_EQ(options.think, 0.0);
    EXPECT_EQ(options.pairs, 7);
    EXPECT_EQ(options.levels, 2);
    EXPECT_EQ(options.dataDir, "some/dir");
    EXPECT_EQ(options.saveMode, 1);
    EXPECT_TRUE(options.continueGame);
}

// 1.25 has an exact binary form, so the parsed value can be compared with EXPECT_EQ and needs no
// tolerance.
TEST(SimulateOptions, ReadsEachModeAndAFractionalThink) {
    const std::pair<const char*, GameMode> modes[] = {{"leisure", GameMode::Leisure},
                                                      {"time", GameMode::Time},
                                                      {"challenge", GameMode::Challenge},
                                                      {"survival", GameMode::Survival}};
    // Every mode gets a command line of its own, so a value cannot be left over from the round
    // before.
    for (const auto& [name, mode] : modes) {
        const ParsedCommandLine parsed(Simulate({"--mode", name, "--think", "1.25"}));
        ASSERT_FALSE(parsed.exitCode) << name << ": " << parsed.errors;
        EXPECT_EQ(parsed.line.Simulation().mode, mode) << name;
        EXPECT_EQ(parsed.line.Simulation().think, 1.25);
    }
}

// One refused command line. The `mentioned` text is searched for as a part of the message, so a
// row may give the full wording or just its start, such as "--think needs".
struct BadSimulateOption {
    Arguments options;
    const char* mentioned;  ///< what the one line must name
};

class SimulateBadOptions : public testing::TestWithParam<BadSimulateOption> {};

TEST_P(SimulateBadOptions, AreRefusedWithOneLineThatSaysWhatIsWrong) {
    const ParsedCommandLine parsed(Simulate(GetParam().options));
    // A refusal is exit code 2 with nothing on the normal output; the message goes to the errors
    // alone.
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_EQ(parsed.output, "");
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(parsed.errors.rfind("pairline simulate: ", 0), 0u) << parsed.errors;
    EXPECT_NE(parsed.errors.find(GetParam().mentioned), std::string::npos) << parsed.errors;
    // The first line break must also be the last character, which means exactly one finished line.
    // For empty text both sides would be npos and agree; the prefix check above is what rules that
    // case out.
    EXPECT_EQ(parsed.errors.find('\n'), parsed.errors.size() - 1) << parsed.errors;
}

// The rows cover unknown options, stray arguments, missing values, unlisted names and numbers out
// of range. Names are case-sensitive ("Leisure" fails), and a number must use up its whole text
// ("3x" fails). 99999999999 does not fit 32 bits and 1e999 exceeds a double, so both must be
// refused and not cut down. A seed of -1 must not wrap round to 2^64 - 1. Valid options earlier on
// the line do not rescue a bad one at its end.
const BadSimulateOption kBadSimulateOptions[] = {
    BadSimulateOption{{"--fast"}, "unknown option \"--fast\""},
    BadSimulateOption{{"--continue", "yes"}, "unexpected argument \"yes\""},
    BadSimulateOption{{"--frames", "3"}, "unknown option \"--frames\""},
    BadSimulateOption{{"--pairs"}, "--pairs needs a value"},
    BadSimulateOption{{"--mode", "Leisure"},
                      "--mode needs leisure, time, challenge or survival, got \"Leisure\""},
    BadSimulateOption{{"--difficulty", "easy"}, "--difficulty needs normal or hard, got \"easy\""},
    BadSimulateOption{{"--bot", "best"}, "--bot needs first or random, got \"best\""},
    BadSimulateOption{{"--pairs", "0"}, "--pairs needs a whole number of at least 1, got \"0\""},
    BadSimulateOption{{"--pairs", "3x"}, "--pairs needs"},
    BadSimulateOption{{"--levels", "-1"}, "--levels needs"},
    BadSimulateOption{{"--levels", "99999999999"}, "--levels needs"},
    BadSimulateOption{{"--think", "-0.1"}, "--think needs a finite number of seconds, at least 0"},
    BadSimulateOption{{"--think", "nan"}, "--think needs"},
    BadSimulateOption{{"--think", "inf"}, "--think needs"},
    BadSimulateOption{{"--think", "1e999"}, "--think needs"},
    BadSimulateOption{{"--think", ""}, "--think needs"},
    BadSimulateOption{{"--seed", "-1"}, "--seed needs a whole number, got \"-1\""},
    BadSimulateOption{{"--save-mode", "2"}, "--save-mode needs 0 or 1, got \"2\""},
    BadSimulateOption{{"--data-dir", ""}, "--data-dir needs a folder, got \"\""},
    BadSimulateOption{{"--mode", "time", "--pairs", "1", "--bot"}, "--bot needs a value"},
    BadSimulateOption{{"rules"}, "unexpected argument \"rules\""},
};

// Makes one test per row, so a failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(SimulateOptions, SimulateBadOptions,
                         testing::ValuesIn(kBadSimulateOptions));

// Works on the options directly, with no command line parsed: PrepareDataFolder reads dataDir,
// creates the folder and explains a failure through `problem`.
TEST(SimulateOptions, PreparesAMissingDataFolderAndRefusesOneThatCannotBe) {
    const TempFolder folder;
    folder.Write("file", "x");
    std::string problem;

    SimulateOptions options;
    // Neither "a" nor "b" exists yet, so the whole chain of folders has to be created.
    options.dataDir = (folder.Path() / "a" / "b").string();
    EXPECT_TRUE(options.PrepareDataFolder(problem)) << problem;
    EXPECT_TRUE(std::filesystem::is_directory(options.dataDir));

    // A regular file stands in the way in both cases: as the folder itself, and as the parent of
    // the folder asked for.
    for (const std::filesystem::path& unusable :
         {folder.Path() / "file", folder.Path() / "file" / "sub"}) {
        options.dataDir = unusable.string();
        // Emptied each round, so that the message found below must come from this call.
        problem.clear();
        EXPECT_FALSE(options.PrepareDataFolder(problem)) << unusable;
        EXPECT_NE(problem.find(unusable.string()), std::string::npos) << problem;
    }
}

}  // namespace
