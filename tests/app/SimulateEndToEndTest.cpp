// `pairline simulate` run as the built binary: whole games played by the bot, headless.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "simulate/SimulateCommand.h"

namespace {

using nlohmann::json;

struct Simulation {
    int exitCode;
    std::string output;
    std::string errors;
    std::vector<json> lines;

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const json& line : lines) {
            names.push_back(line.at("event"));
        }
        return names;
    }
    // Copies the events of one name in the order they were logged, so back() is the latest of
    // them.
    std::vector<json> Events(const std::string& name) const {
        std::vector<json> found;
        for (const json& line : lines) {
            if (line.at("event") == name) {
                found.push_back(line);
            }
        }
        return found;
    }
};

Simulation RunSimulate(const std::vector<std::string>& args) {
    std::vector<std::string> command = {"simulate"};
    command.insert(command.end(), args.begin(), args.end());
    const ChildRun run = RunChild(PAIRLINE_BIN, command, "");
    // The raw text is kept beside the parsed lines: some tests compare whole outputs byte for
    // byte, others look into single events.
    Simulation simulation{run.exitCode, run.output, run.errors, {}};
    std::istringstream stream(run.output);
    for (std::string line; std::getline(stream, line);) {
        // With exceptions off, a bad line gives a discarded value instead of a throw. The test
        // then fails with the line's text, and the remaining lines are still read.
        json parsed = json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
        simulation.lines.push_back(std::move(parsed));
    }
    return simulation;
}

// A cell is logged as [row, column], so the first index picks the row. An index off the board
// throws, as at() checks its range.
int At(const json& board, const json& cell) {
    return board.at(cell.at(0).get<int>()).at(cell.at(1).get<int>());
}

/// The pair's path joins two cards of one picture through empty cells of `before`, in at
/// most three straight legs.
void ExpectJoinedOn(const json& before, const json& pair) {
    const json& a = pair.at("a");
    const json& b = pair.at("b");
    const json& path = pair.at("path");
    EXPECT_NE(a, b) << pair;
    EXPECT_NE(At(before, a), 0) << pair;
    EXPECT_EQ(At(before, a), At(before, b)) << pair;
    // A path is its two ends plus its corners: 2 points make one leg, 4 points make three. Three
    // points are refused, so a path with a single corner has to repeat a point. An ASSERT leaves
    // just this helper, and the calling test goes on.
    ASSERT_TRUE(path.size() == 2 || path.size() == 4) << pair;
    EXPECT_EQ(path.front(), a);
    EXPECT_EQ(path.back(), b);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        int r = path[i][0], c = path[i][1];
        const int toR = path[i + 1][0], toC = path[i + 1][1];
        ASSERT_TRUE(r == toR || c == toC) << "a leg that is not straight in " << pair;
        // Each step moves by the sign of the distance left. From (1,1) to (0,1), r changes by 0 -
        // 1 = -1 and c by 0. The end test sits inside the body, so the leg's last cell is checked
        // before the loop stops, and a leg of no length checks its one cell.
        for (;; r += (toR > r) - (toR < r), c += (toC > c) - (toC < c)) {
            const json cell = {r, c};
            // The two cards are still on the board before the move, so their own cells are exempt
            // from the rule that the path is empty.
            if (cell != a && cell != b) {
                EXPECT_EQ(At(before, cell), 0) << "the path crosses a card at " << cell;
            }
            if (r == toR && c == toC) {
                break;
            }
        }
    }
}

/// The board with the pair's two cards taken away and nothing moved (level 1 shifts none).
json WithoutPair(json board, const json& pair) {
    // The board is a by-value copy, so clearing cells here leaves the caller's board as it was for
    // later checks.
    for (const json& cell : {pair.at("a"), pair.at("b")}) {
        board[cell[0].get<int>()][cell[1].get<int>()] = 0;
    }
    return board;
}

/// Checks every pair of the run against the board it was played on; with `unshifted`, also
/// that it removed just its two cards.
void ExpectEveryPairValid(const Simulation& run, bool unshifted) {
    // Holds the board as it stood before the line being checked. It is null at first, so a line
    // carrying a board, such as "level" or "restore", must come before the first pair.
    json board;
    for (const json& line : run.lines) {
        if (line.at("event") == "pair") {
            ExpectJoinedOn(board, line);
            if (unshifted) {
                EXPECT_EQ(line.at("board"), WithoutPair(board, line));
            }
        }
        // This has to follow the checks: a pair line carries the board after its removal, where
        // both cards are already 0. Taking the board from any line that has one also carries the
        // check over to a new level.
        if (line.contains("board")) {
            board = line.at("board");
        }
    }
}

// Reduces a run to the cells it chose, in order, so two bots can be compared without their boards
// or scores.
std::vector<json> PlayedCells(const Simulation& run) {
    std::vector<json> cells;
    for (const json& pair : run.Events("pair")) {
        cells.push_back({pair.at("a"), pair.at("b")});
    }
    return cells;
}

class PairlineSimulate : public testing::Test {
  protected:
    // For runs that should succeed; tests expecting another exit code call RunSimulate themselves.
    // Calls within one test share the fixture's folder, which is how a later `--continue` finds
    // the game an earlier call saved.
    Simulation Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", folder.Path().string()});
        Simulation run = RunSimulate(args);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return run;
    }

    TempFolder folder;
};

TEST_F(PairlineSimulate, PlaysThreePairsOnTheFirstBoardAndStops) {
    const Simulation run = Run({"--pairs", "3", "--seed", "11"});
    // An ASSERT, because the fixed indexes below need exactly these five lines.
    ASSERT_EQ(run.EventNames(), (std::vector<std::string>{"level", "pair", "pair", "pair", "end"}));
    const json& level = run.lines[0];
    EXPECT_EQ(level.at("level"), 1);
    EXPECT_EQ(level.at("strategy"), 1);
    EXPECT_EQ(level.at("pairNum"), 25);
    EXPECT_EQ(level.at("score"), 0);
    EXPECT_EQ(level.at("shuffe"), 5);
    EXPECT_EQ(level.at("search"), 10);
    ASSERT_EQ(level.at("board").size(), 7u);
    EXPECT_EQ(level.at("board")[0].size(), 12u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(run.lines[i].at("pairNum"), 25 - i);
        EXPECT_EQ(run.lines[i].at("score"), 100 * i);
    }
    ExpectEveryPairValid(run, true);
    EXPECT_EQ(run.lines[4], json::parse(R"({"event":"end","state":"stopped","level":1,)"
                                        R"("score":300,"remainTime":0.0,"saved":true})"));
}

TEST_F(PairlineSimulate, RepeatsARunFromItsSeedAndTheRandomBotPlaysOtherValidPairs) {
    const std::vector<std::string> randomBot = {"--bot", "random", "--pairs", "5", "--seed", "7"};
    const Simulation random = Run(randomBot);
    EXPECT_EQ(Run(randomBot).output, random.output);
    const Simulation first = Run({"--pairs", "5", "--seed", "7"});

    ASSERT_EQ(random.Events("pair").size(), 5u);
    // Both bots start from the same first line, so the different cells below come from their
    // choices and not from the deal.
    EXPECT_EQ(first.lines.front(), random.lines.front()) << "the seed makes the board";
    EXPECT_NE(PlayedCells(first), PlayedCells(random));
    ExpectEveryPairValid(random, true);
}

TEST_F(PairlineSimulate, ClearingALevelStartsTheNextWithItsStrategy) {
    const Simulation run = Run({"--levels", "1", "--think", "0", "--seed", "3"});
    const std::vector<json> pairs = run.Events("pair");
    const std::vector<json> levels = run.Events("level");
    ASSERT_EQ(pairs.size(), 25u);
    // One cleared level gives two "level" lines, as the next board is dealt and logged before the
    // run stops.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(pairs.back().at("pairNum"), 0);
    // json(count, value) builds an array of equal elements, here 7 rows of 12 zeros.
    EXPECT_EQ(pairs.back().at("board"), json(7, json(12, 0))) << "a cleared board is empty";
    EXPECT_EQ(levels[1].at("level"), 2);
    EXPECT_EQ(levels[1].at("strategy"), 2);
    EXPECT_EQ(levels[1].at("pairNum"), 25);
    EXPECT_EQ(levels[1].at("score"), 2500);
    EXPECT_EQ(run.lines.back().at("state"), "stopped");
    EXPECT_EQ(run.lines.back().at("level"), 2);
    // All 25 pairs belong to level 1, where nothing shifts, so the strict check holds for the
    // whole run.
    ExpectEveryPairValid(run, true);
}

TEST_F(PairlineSimulate, RunsOutOfTimeInAChallengeAndDropsTheSave) {
    // A think time of 1000 outlasts the budget of 240, so the clock runs out before the first pair
    // and no "pair" line appears.
    const Simulation run = Run({"--mode", "challenge", "--think", "1000", "--seed", "2"});
    ASSERT_EQ(run.EventNames(), (std::vector<std::string>{"level", "end"}));
    EXPECT_EQ(run.lines[0].at("remainTime"), 240.0) << "a level starts with its budget";
    const json& end = run.lines[1];
    EXPECT_EQ(end.at("state"), "EndGame");
    EXPECT_EQ(end.at("level"), 1);
    EXPECT_EQ(end.at("score"), 0);
    // Lost in the frame that crossed zero, not later.
    EXPECT_LE(end.at("remainTime").get<double>(), 0.0);
    EXPECT_GT(end.at("remainTime").get<double>(), -0.05);

    // The lost game must leave nothing to continue, which is an error with exit code 1, so this
    // goes around Run and its check for 0.
    const Simulation again = RunSimulate({"--continue", "--data-dir", folder.Path().string()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.output, "");
    EXPECT_NE(again.errors.find("no saved game to continue"), std::string::npos) << again.errors;
}

TEST_F(PairlineSimulate, ContinuesAStoppedGameFromItsSavedBoard) {
    const Simulation first = Run({"--mode", "time", "--pairs", "3", "--seed", "4"});
    const Simulation second = Run({"--continue", "--pairs", "1"});
    ASSERT_EQ(second.EventNames(), (std::vector<std::string>{"restore", "pair", "end"}));
    // A copy and not a reference: Events returns a temporary vector that is gone after this
    // statement. The reference below is fine, as it points into `first` itself.
    const json saved = first.Events("pair").back();
    const json& started = first.lines.front();
    const json& restore = second.lines[0];
    EXPECT_EQ(restore.at("board"), saved.at("board"));
    EXPECT_EQ(restore.at("pairNum"), saved.at("pairNum"));
    EXPECT_EQ(restore.at("score"), saved.at("score"));
    EXPECT_EQ(restore.at("level"), 1);
    for (const char* count : {"search", "shuffe", "time"}) {
        EXPECT_EQ(restore.at(count), started.at(count)) << count;
    }
    // Whole seconds are kept; the clock runs on, so the stored mode was Time.
    const double stoppedAt = first.lines.back().at("remainTime");
    // The fraction is dropped, not rounded: a game stopped at 131.7 comes back with 131.
    EXPECT_EQ(restore.at("remainTime").get<double>(), std::trunc(stoppedAt));
    EXPECT_LT(second.lines.back().at("remainTime").get<double>(),
              restore.at("remainTime").get<double>());
    ExpectEveryPairValid(second, true);
}

/// A sound save's prefs.json with one change the game cannot play.
struct DamagedStore {
    const char* name;
    std::function<void(json& prefs)> damage;
    const char* reason;  // after "no saved game to continue in save mode 0"
};

TEST_F(PairlineSimulate, RefusesToContinueADamagedSaveAndLeavesItAsItWas) {
    // Each case starts from a level 1 game in time mode with three pairs played, hence the 22
    // pairs (25 - 3) in one message. The expected reasons are compared in full, so a change to a
    // limit or its wording in the game has to be repeated here.
    const DamagedStore kCases[] = {
        {"a first run killed before its first board",
         [](json& prefs) {
             for (const char* key :
                  {"GAME_MODE0", "DIFFICULT_LEVER0", "LEVEL0", "SCORE0", "REMAIN_TIME0",
                   "SEARCH_NUM0", "SHUFFE_NUM0", "PAIR_NUM0", "TIME_NUM0"}) {
                 // Erasing by key does nothing when the key is absent, and the rest of the store
                 // stays, so the file is still valid JSON without a game in it.
                 prefs["ints"].erase(key);
             }
             prefs["strings"].erase("MATRIX0");
         },
         ": the saved board holds 0 values, not 7 x 12"},
        {"a level that cannot grow",
         [](json& prefs) { prefs["ints"]["LEVEL0"] = std::numeric_limits<int>::max(); },
         ": the saved level 2147483647 is not from 1 to 1000000"},
        {"a negative score", [](json& prefs) { prefs["ints"]["SCORE0"] = -100; },
         ": the saved score -100 is not from 0 to 1073741823"},
        {"pairs that are not on the board", [](json& prefs) { prefs["ints"]["PAIR_NUM0"] = 3; },
         ": the saved pair count 3 is not the 22 pairs on the board"},
        {"more time than a level has", [](json& prefs) { prefs["ints"]["REMAIN_TIME0"] = 136; },
         ": the saved time left 136 is not from 0 to 135"},
        {"a mode the game does not have", [](json& prefs) { prefs["ints"]["GAME_MODE0"] = 9; },
         ": the saved mode 9 is not one of the game's"},
    };
    for (const DamagedStore& test : kCases) {
        SCOPED_TRACE(test.name);
        // A new folder for each case keeps one case's damage out of the next.
        const TempFolder data;
        const std::vector<std::string> where = {"--data-dir", data.Path().string()};
        std::vector<std::string> first = {"--mode", "time", "--pairs", "3", "--seed", "4"};
        first.insert(first.end(), where.begin(), where.end());
        ASSERT_EQ(RunSimulate(first).exitCode, 0);
        json prefs = json::parse(data.Read("prefs.json"));
        test.damage(prefs);
        // The same dump(2) text is compared after the run, so even a rewrite with equal values in
        // another layout would fail.
        data.Write("prefs.json", prefs.dump(2));

        std::vector<std::string> again = {"--continue"};
        again.insert(again.end(), where.begin(), where.end());
        const Simulation run = RunSimulate(again);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors, std::string("pairline simulate: no saved game to continue in save "
                                          "mode 0") +
                                  test.reason + "\n");
        EXPECT_EQ(data.Read("prefs.json"), prefs.dump(2));
        // No file beside the store, such as a leftover prefs.json.tmp, may remain from the refused
        // run.
        EXPECT_EQ(data.NamesStartingWith("prefs.json."), std::vector<std::string>{});
    }
}

TEST_F(PairlineSimulate, AGameThatCannotBeSavedEndsSayingSoAndFails) {
    // A folder under this name keeps the game from writing a file there, which makes the save
    // fail. The pairs are still played and logged; the failure shows in "saved", the message and
    // the exit code.
    std::filesystem::create_directory(folder.Path() / "prefs.json.tmp");
    const Simulation run = RunSimulate(
        {"--pairs", "3", "--seed", "11", "--think", "1", "--data-dir", folder.Path().string()});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.EventNames(), (std::vector<std::string>{"level", "pair", "pair", "pair", "end"}));
    EXPECT_EQ(run.lines.back().at("saved"), false);
    const std::string message = "pairline simulate: the game could not be saved in " +
                                (folder.Path() / "prefs.json").string();
    EXPECT_NE(run.errors.find(message), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json"));
}

TEST_F(PairlineSimulate, RefusesBadOptionsInOneLineAndNothingOnStdout) {
    folder.Write("file", "not a folder");
    const std::string file = (folder.Path() / "file").string();
    const std::vector<std::vector<std::string>> cases = {
        {"--mode", "zen"}, {"--pairs", "0"}, {"--think", "-1"}, {"--seed"}, {"--data-dir", file}};
    for (const std::vector<std::string>& args : cases) {
        const Simulation run = RunSimulate(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(run.output, "") << args[0];
        // rfind with position 0 can match at the very start alone, so this is a prefix test.
        EXPECT_EQ(run.errors.rfind("pairline simulate: ", 0), 0u) << run.errors;
        // The first newline must be the last character, which means exactly one line. Empty text
        // would pass here, as npos equals 0 - 1, but the prefix test above rules it out.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    }
}

TEST_F(PairlineSimulate, HelpNamesTheLongestARunMayTake) {
    // Taken from the constant, so the help text has to follow when the limit changes.
    const std::string hours =
        std::to_string(static_cast<int>(SimulateCommand::kMaxGameSeconds / 3600)) + " hours";
    // RunSimulate would report each line of help as not JSON, so the child is run directly.
    const ChildRun help = RunChild(PAIRLINE_BIN, {"simulate", "--help"}, "");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find(hours), std::string::npos) << help.output;
}

}  // namespace
