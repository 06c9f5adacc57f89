// What a stored game must hold to be restored: a table of damaged saves and of edge values.
#include "game/SavedGameCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "board/CoreGame.h"
#include "engine/random/Random.h"

namespace {

// Runs one table of saves that must be refused and one of saves that must be accepted through the
// same helper. Each case starts from a fresh sound save, changes it, and hands it to
// SavedGameCheck::Problem with an optional mode and difficulty. The text that comes back is the
// verdict: empty for a save that can be restored, otherwise a reason naming the refused value. As
// the starting save is sound, a refusal can only come from the case's own change or from the mode
// or difficulty it asks for.
constexpr int kLargestInt = std::numeric_limits<int>::max();

/// A Time game on Normal at level 3 with a full board of 25 pairs.
StoredGame SoundSave() {
    // The fixed seed gives every case the same deal, so a failure repeats exactly.
    engine::Random::Seed(7);
    // The 7 x 12 board includes an empty border one cell wide. Cards fill rows 1 to 5 and columns
    // 1 to 10, which makes 50 cards or 25 pairs.
    const Matrix board = CoreGame::CreateMatrix(7, 12);
    std::vector<int32_t> values;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            values.push_back(board(r, c));
        }
    }
    // These values must agree with each other: pairNum is half the 50 cards dealt above, and 100
    // seconds lie within the 135 of a Time level.
    return {.gameMode = 1,
            .difficultLevel = 0,
            .level = 3,
            .score = 2500,
            .remainTime = 100,
            .searchNum = 5,
            .shuffeNum = 10,
            .timeNum = 3,
            .pairNum = 25,
            .board = std::move(values),
            .deal = ""};
}

int32_t& CheckedCell(StoredGame& game, int row, int col) {
    // The stored board is row-major with 12 columns, so row 3, column 4 is value 3 * 12 + 4 = 40.
    // A position past the end throws from at() instead of damaging memory.
    return game.board.at(static_cast<size_t>(row) * 12 + col);
}

// Cases that leave out mode and difficulty are judged by what the save itself holds. A mode or
// difficulty given here takes its place: asking for Hard makes the sound 84 values the wrong size,
// since 10 x 18 is then wanted.
struct CheckCase {
    const char* name;
    std::function<void(StoredGame&)> change;
    std::optional<GameMode> mode = std::nullopt;
    std::optional<DifficultLevel> difficulty = std::nullopt;
    const char* problem = "";  // part of the reason; empty when the save is sound
};

void ExpectCheckedAs(const CheckCase& test) {
    SCOPED_TRACE(test.name);
    StoredGame game = SoundSave();
    test.change(game);
    const std::string problem = SavedGameCheck::Problem(game, test.mode, test.difficulty);
    // An empty expectation cannot go through the search below, because find("") succeeds in any
    // text and would let every refusal pass.
    if (*test.problem == '\0') {
        EXPECT_EQ(problem, "");
    } else {
        EXPECT_NE(problem.find(test.problem), std::string::npos) << problem;
    }
}

TEST(SavedGameCheck, RefusesEveryValueTheGameCannotHoldAndSaysWhich) {
    // Expected texts include the bad number, so a refusal for another reason does not pass. The
    // row with mode -1 also asks for Time, which shows that the saved mode is checked even when
    // another one is requested.
    const CheckCase kCases[] = {
        {"mode", [](StoredGame& g) { g.gameMode = 4; }, {}, {}, "saved mode 4 is not one"},
        {"negative mode", [](StoredGame& g) { g.gameMode = -1; }, GameMode::Time, {}, "mode -1"},
        {"difficulty", [](StoredGame& g) { g.difficultLevel = 2; }, {}, {}, "difficulty 2"},
        {"no board", [](StoredGame& g) { g.board.clear(); }, {}, {}, "holds 0 values, not 7 x 12"},
        {"board of the other size",
         [](StoredGame&) {},
         {},
         DifficultLevel::Hard,
         "holds 84 values, not 10 x 18"},
        {"level 0", [](StoredGame& g) { g.level = 0; }, {}, {}, "level 0 is not from 1"},
        {"negative level", [](StoredGame& g) { g.level = -3; }, {}, {}, "level -3"},
        {"level past the limit",
         [](StoredGame& g) { g.level = 1'000'001; },
         {},
         {},
         "level 1000001 is not from 1 to 1000000"},
        {"level at the int's end",
         [](StoredGame& g) { g.level = kLargestInt; },
         {},
         {},
         "level 2147483647"},
        {"negative score", [](StoredGame& g) { g.score = -100; }, {}, {}, "score -100"},
        {"score past the limit",
         [](StoredGame& g) { g.score = kLargestInt / 2 + 1; },
         {},
         {},
         "score 1073741824"},
        {"score at the int's end",
         [](StoredGame& g) { g.score = kLargestInt; },
         {},
         {},
         "score 2147483647"},
        {"negative hints", [](StoredGame& g) { g.searchNum = -1; }, {}, {}, "search count -1"},
        {"negative shuffles", [](StoredGame& g) { g.shuffeNum = -1; }, {}, {}, "shuffle count -1"},
        {"negative extra time", [](StoredGame& g) { g.timeNum = -1; }, {}, {}, "time count -1"},
        {"shuffles past the limit",
         [](StoredGame& g) { g.shuffeNum = 1'000'001; },
         {},
         {},
         "shuffle count 1000001"},
        {"negative time", [](StoredGame& g) { g.remainTime = -1; }, {}, {}, "time left -1"},
        {"more time than a Time level has",
         [](StoredGame& g) { g.remainTime = 136; },
         {},
         {},
         "time left 136 is not from 0 to 135"},
        {"more time than a Challenge level has",
         [](StoredGame& g) { g.remainTime = 241; },
         GameMode::Challenge,
         {},
         "time left 241 is not from 0 to 240"},
        {"negative time in Survival",
         [](StoredGame& g) { g.remainTime = -5; },
         GameMode::Survival,
         {},
         "time left -5"},
        {"Survival time past the limit",
         [](StoredGame& g) { g.remainTime = 1'000'001; },
         GameMode::Survival,
         {},
         "time left 1000001"},
        {"card past the pictures",
         [](StoredGame& g) { CheckedCell(g, 3, 4) = 31; },
         {},
         {},
         "holds 31 at row 3, column 4, not a card from 1 to 30"},
        {"negative card",
         [](StoredGame& g) { CheckedCell(g, 5, 10) = -2; },
         {},
         {},
         "holds -2 at row 5, column 10"},
        {"card on the bottom border",
         [](StoredGame& g) {
             // The card is moved, not added, so the board still has 50 cards and 25 pairs and only
             // the border rule is broken.
             CheckedCell(g, 0, 5) = CheckedCell(g, 1, 5);
             CheckedCell(g, 1, 5) = 0;
         },
         {},
         {},
         "card on its border at row 0, column 5"},
        {"card on the right border",
         [](StoredGame& g) {
             // Column 11 is the last of the 12. Again the card moves from the cell beside it,
             // which keeps the card count even and equal to pairNum.
             CheckedCell(g, 3, 11) = CheckedCell(g, 3, 10);
             CheckedCell(g, 3, 10) = 0;
         },
         {},
         {},
         "card on its border at row 3, column 11"},
        {"odd number of cards",
         [](StoredGame& g) { CheckedCell(g, 2, 2) = 0; },
         {},
         {},
         "holds 49 cards, an odd number"},
        {"fewer pairs than on the board",
         [](StoredGame& g) { g.pairNum = 24; },
         {},
         {},
         "pair count 24 is not the 25 pairs"},
        {"pairs on a full board counted as none",
         [](StoredGame& g) { g.pairNum = 0; },
         {},
         {},
         "pair count 0"},
        {"negative pairs", [](StoredGame& g) { g.pairNum = -1; }, {}, {}, "pair count -1"},
    };
    for (const CheckCase& test : kCases) {
        ExpectCheckedAs(test);
    }
}

TEST(SavedGameCheck, AcceptsTheEdgesOfWhatTheGameCanHold) {
    // Several rows are the near side of a limit whose far side is refused above: 135 against 136
    // seconds in Time, 240 against 241 in Challenge.
    const CheckCase kCases[] = {
        {"as saved", [](StoredGame&) {}},
        {"level 1", [](StoredGame& g) { g.level = 1; }},
        {"the last level", [](StoredGame& g) { g.level = SavedGameCheck::kMaxLevel; }},
        {"no score", [](StoredGame& g) { g.score = 0; }},
        {"the largest score", [](StoredGame& g) { g.score = SavedGameCheck::kMaxScore; }},
        {"no counts left", [](StoredGame& g) { g.searchNum = g.shuffeNum = g.timeNum = 0; }},
        {"the most of every count",
         [](StoredGame& g) { g.searchNum = g.shuffeNum = g.timeNum = SavedGameCheck::kMaxCount; }},
        {"no time left", [](StoredGame& g) { g.remainTime = 0; }},
        {"a Time level's whole budget", [](StoredGame& g) { g.remainTime = 135; }},
        {"a Challenge level's whole budget", [](StoredGame& g) { g.remainTime = 240; },
         GameMode::Challenge},
        {"bought time past Survival's budget", [](StoredGame& g) { g.remainTime = 5000; },
         GameMode::Survival},
        {"Leisure, which has no clock", [](StoredGame& g) { g.remainTime = -7; },
         GameMode::Leisure},
        {"a Leisure save continued as Time",
         [](StoredGame& g) {
             // The clock is judged by the mode being continued, here Time, where 0 seconds is
             // still within 0 to 135.
             g.gameMode = 0;
             g.remainTime = 0;
         },
         GameMode::Time},
        {"the largest picture",
         [](StoredGame& g) {
             // Empty cells stay 0, so the border stays free and the number of cards does not
             // change.
             for (int& value : g.board) {
                 value = value > 0 ? SavedGameCheck::kLargestCard : 0;
             }
         }},
        {"a pair gone",
         [](StoredGame& g) {
             // Taking two cards leaves 48, or 24 pairs, so pairNum has to drop too; left at 25 it
             // would be refused.
             CheckedCell(g, 1, 1) = CheckedCell(g, 5, 10) = 0;
             g.pairNum = 24;
         }},
    };
    for (const CheckCase& test : kCases) {
        ExpectCheckedAs(test);
    }
}

}  // namespace
