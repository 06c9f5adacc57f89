// The options of `pairline simulate`: what each one sets, and what each refuses.
#include "simulate/SimulateOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(SimulateOptions, DefaultsToANewFirstBotGameThatRunsUntilLost) {
    std::string problem;
    const std::optional<SimulateOptions> options = SimulateOptions::Parse({}, problem);
    ASSERT_TRUE(options) << problem;
    EXPECT_FALSE(options->mode);
    EXPECT_FALSE(options->difficulty);
    EXPECT_FALSE(options->seed);
    EXPECT_EQ(options->bot, BotKind::First);
    EXPECT_EQ(options->think, 0.5);
    EXPECT_FALSE(options->pairs);
    EXPECT_FALSE(options->levels);
    EXPECT_EQ(options->dataDir, "");
    EXPECT_EQ(options->saveMode, 0);
    EXPECT_FALSE(options->continueGame);
}

TEST(SimulateOptions, SetsEveryField) {
    std::string problem;
    const std::optional<SimulateOptions> options = SimulateOptions::Parse(
        {"--mode", "survival", "--difficulty", "hard", "--seed", "18446744073709551615", "--bot",
         "random", "--think", "0", "--pairs", "7", "--levels", "2", "--data-dir", "some/dir",
         "--save-mode", "1", "--continue"},
        problem);
    ASSERT_TRUE(options) << problem;
    EXPECT_EQ(options->mode, GameMode::Survival);
    EXPECT_EQ(options->difficulty, DifficultLevel::Hard);
    EXPECT_EQ(options->seed, 18446744073709551615u);
    EXPECT_EQ(options->bot, BotKind::Random);
    EXPECT_EQ(options->think, 0.0);
    EXPECT_EQ(options->pairs, 7);
    EXPECT_EQ(options->levels, 2);
    EXPECT_EQ(options->dataDir, "some/dir");
    EXPECT_EQ(options->saveMode, 1);
    EXPECT_TRUE(options->continueGame);
}

TEST(SimulateOptions, ReadsEachModeAndAFractionalThink) {
    const std::pair<const char*, GameMode> modes[] = {{"leisure", GameMode::Leisure},
                                                      {"time", GameMode::Time},
                                                      {"challenge", GameMode::Challenge},
                                                      {"survival", GameMode::Survival}};
    for (const auto& [name, mode] : modes) {
        std::string problem;
        const auto options = SimulateOptions::Parse({"--mode", name, "--think", "1.25"}, problem);
        ASSERT_TRUE(options) << name << ": " << problem;
        EXPECT_EQ(options->mode, mode) << name;
        EXPECT_EQ(options->think, 1.25);
    }
}

struct BadCase {
    Arguments arguments;
    const char* mentioned;  ///< what the problem must name
};

class SimulateBadOptions : public testing::TestWithParam<BadCase> {};

TEST_P(SimulateBadOptions, AreRefusedWithWhatIsWrong) {
    std::string problem;
    EXPECT_FALSE(SimulateOptions::Parse(GetParam().arguments, problem));
    EXPECT_NE(problem.find(GetParam().mentioned), std::string::npos) << problem;
}

const BadCase kBadCases[] = {
    BadCase{{"--fast"}, "unknown option \"--fast\""},
    BadCase{{"--continue", "yes"}, "unknown option \"yes\""},
    BadCase{{"--pairs"}, "--pairs needs a value"},
    BadCase{{"--mode", "Leisure"}, "--mode needs"},
    BadCase{{"--difficulty", "easy"}, "--difficulty needs"},
    BadCase{{"--bot", "best"}, "--bot needs"},
    BadCase{{"--pairs", "0"}, "--pairs needs"},
    BadCase{{"--pairs", "3x"}, "--pairs needs"},
    BadCase{{"--levels", "-1"}, "--levels needs"},
    BadCase{{"--levels", "99999999999"}, "--levels needs"},
    BadCase{{"--think", "-0.1"}, "--think needs"},
    BadCase{{"--think", "nan"}, "--think needs"},
    BadCase{{"--think", "inf"}, "--think needs"},
    BadCase{{"--think", "1e999"}, "--think needs"},
    BadCase{{"--think", ""}, "--think needs"},
    BadCase{{"--seed", "-1"}, "--seed needs"},
    BadCase{{"--save-mode", "2"}, "--save-mode needs"},
    BadCase{{"--data-dir", ""}, "--data-dir needs"},
    BadCase{{"--mode", "time", "--pairs", "1", "--bot"}, "--bot needs a value"},
};

INSTANTIATE_TEST_SUITE_P(SimulateOptions, SimulateBadOptions, testing::ValuesIn(kBadCases));

TEST(SimulateOptions, PreparesAMissingDataFolderAndRefusesOneThatCannotBe) {
    const TempFolder folder;
    folder.Write("file", "x");
    std::string problem;

    SimulateOptions options;
    options.dataDir = (folder.Path() / "a" / "b").string();
    EXPECT_TRUE(options.PrepareDataFolder(problem)) << problem;
    EXPECT_TRUE(std::filesystem::is_directory(options.dataDir));

    for (const std::filesystem::path& unusable :
         {folder.Path() / "file", folder.Path() / "file" / "sub"}) {
        options.dataDir = unusable.string();
        problem.clear();
        EXPECT_FALSE(options.PrepareDataFolder(problem)) << unusable;
        EXPECT_NE(problem.find(unusable.string()), std::string::npos) << problem;
    }
}

}  // namespace
