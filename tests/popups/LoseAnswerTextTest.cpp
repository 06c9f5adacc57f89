// The lose popup's words for each way the search of the lost board can end.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "board/BoardSolver.h"
#include "popups/LosePopup.h"

namespace {

// Runs the board solver on small boards and checks the sentence the lose popup makes of each
// outcome: cleared with several pairs, cleared with one, impossible, or given up. Each case
// carries its board, the search budget and the whole expected text, and its name serves both the
// test's name and the failure output. The solver is run before the popup is asked for its answer.
struct AnswerCase {
    const char* name;
    std::vector<std::vector<int32_t>> board;
    int64_t budget;
    std::string answer;
    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }
};

// Takes the width from the first row, so there must be at least one row and none may be shorter
// than it.
Matrix AnswerBoard(const std::vector<std::vector<int32_t>>& rows) {
    Matrix board(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            board(r, c) = rows[r][c];
        }
    }
    return board;
}

class LoseAnswerTextTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(LoseAnswerTextTest, NamesTheOutcome) {
    BoardSolver solver(AnswerBoard(GetParam().board), GameStrategy::Normal, GetParam().budget);
    solver.Run();
    EXPECT_EQ(LosePopup::AnswerText(solver), GetParam().answer);
}

// TwoPairs and OutOfBudget use the same board; only the budget, 1000 against 1, turns the yes into
// a not sure.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LoseAnswerTextTest,
    ::testing::Values(
        AnswerCase{"TwoPairs",
                   {{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 2, 2, 0}, {0, 0, 0, 0}},
                   1000,
                   "Yes: the 2 pairs left could all have been cleared, starting with the two "
                   "cards now marked"},
        AnswerCase{"OnePair",
                   {{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}},
                   1000,
                   "Yes: the pair left could have been cleared, starting with the two cards now "
                   "marked"},
        AnswerCase{"Crossed",
                   {{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 2, 1, 0}, {0, 0, 0, 0}},
                   1000,
                   "No: this board could not be cleared without a shuffle"},
        AnswerCase{"OutOfBudget",
                   {{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 2, 2, 0}, {0, 0, 0, 0}},
                   1,
                   "Not sure: too many ways to try"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
