/*
 * Judges a stored game and answers with a sentence on the first problem found, or an empty string
 * when there is none; the helpers follow the same rule. Mode and difficulty are settled first,
 * since the time limit and the board's size depend on them. The board's length comes next, because
 * the cell loop relies on it. The game itself is not changed.
 */
#include "game/SavedGameCheck.h"

#include <string_view>

#include "board/BoardSize.h"
#include "game/ModeStartValues.h"

namespace {

// Both ends are allowed: from 0 to 135, 135 passes and 136 gives a message.
std::string OutsideRange(std::string_view what, int value, int low, int high) {
    if (value >= low && value <= high) {
        return {};
    }
    return "the saved " + std::string(what) + " " + std::to_string(value) + " is not from " +
           std::to_string(low) + " to " + std::to_string(high);
}

std::string CellText(int row, int col) {
    return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

// Stops at the first count out of range, so a save with several bad counts is reported for one of
// them.
std::string CountProblem(const StoredGame& game) {
    const std::pair<std::string_view, int> counts[] = {
        {"search count", game.searchNum},
        {"shuffle count", game.shuffeNum},
        {"time count", game.timeNum},
    };
    for (const auto& [name, value] : counts) {
        if (std::string problem = OutsideRange(name, value, 0, SavedGameCheck::kMaxCount);
            !problem.empty()) {
            return problem;
        }
    }
    return {};
}

/// Time and Challenge give each level matchTime afresh and only count it down; Survival adds
/// bought time to it; Leisure has no clock.
std::string TimeProblem(const StoredGame& game, GameMode mode, DifficultLevel difficulty) {
    switch (mode) {
        case GameMode::Time:
        case GameMode::Challenge:
            // The full budget is allowed, as a level just begun still has it: on Normal, Time
            // takes 0 to 135 and Challenge 0 to 240.
            return OutsideRange("time left", game.remainTime, 0,
                                static_cast<int>(ModeStartValues::Of(mode, difficulty).matchTime));
        case GameMode::Survival:
            return OutsideRange("time left", game.remainTime, 0,
                                SavedGameCheck::kMaxSurvivalSeconds);
        case GameMode::Leisure:
            break;
    }
    return {};
}

/// The board of rows x cols, already of the right length: cards in range, none on the border,
/// and as many pairs as the save counts.
std::string BoardProblem(const StoredGame& game, int rows, int cols) {
    int cards = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Cells lie row by row: with 10 columns, row 2, column 3 is index 23.
            const int value = game.board[static_cast<size_t>(r) * cols + c];
            if (value < 0 || value > SavedGameCheck::kLargestCard) {
                return "the saved board holds " + std::to_string(value) + " at " + CellText(r, c) +
                       ", not a card from 1 to " + std::to_string(SavedGameCheck::kLargestCard);
            }
            // An empty cell is allowed anywhere, so it skips the border test and is not counted as
            // a card.
            if (value == 0) {
                continue;
            }
            if (r == 0 || c == 0 || r == rows - 1 || c == cols - 1) {
                return "the saved board has a card on its border at " + CellText(r, c);
            }
            ++cards;
        }
    }
    // Comes before the pair count, because halving would hide a left-over card: 7 / 2 is 3, so a
    // saved count of 3 would pass.
    if (cards % 2 != 0) {
        return "the saved board holds " + std::to_string(cards) + " cards, an odd number";
    }
    if (game.pairNum != cards / 2) {
        return "the saved pair count " + std::to_string(game.pairNum) + " is not the " +
               std::to_string(cards / 2) + " pairs on the board";
    }
    return {};
}

}  // namespace

std::string SavedGameCheck::Problem(const StoredGame& game, std::optional<GameMode> mode,
                                    std::optional<DifficultLevel> difficulty) {
    // Tested even when the caller gives a mode of its own. The value_or calls below evaluate their
    // argument either way, so the stored mode and difficulty must both exist before they are
    // dereferenced.
    if (!game.Mode()) {
        return "the saved mode " + std::to_string(game.gameMode) + " is not one of the game's";
    }
    if (!game.Difficulty()) {
        return "the saved difficulty " + std::to_string(game.difficultLevel) +
               " is not one of the game's";
    }
    const GameMode playedMode = mode.value_or(*game.Mode());
    const DifficultLevel playedDifficulty = difficulty.value_or(*game.Difficulty());
    const std::optional<BoardSize> size = BoardSize::ForDifficulty(playedDifficulty);
    if (!size) {
        return "the difficulty " + std::to_string(static_cast<int>(playedDifficulty)) +
               " has no board";
    }
    // The match must be exact: BoardProblem reads row x col values with no bounds check of its
    // own.
    if (game.board.size() != static_cast<size_t>(size->row) * size->col) {
        return "the saved board holds " + std::to_string(game.board.size()) + " values, not " +
               std::to_string(size->row) + " x " + std::to_string(size->col);
    }
    // The whole list is built before the loop starts, so each check runs even when the level has
    // already failed; the order decides only which problem is reported. A check that another one
    // depends on, like the board's length, must therefore return above and not join the list.
    for (const std::string& problem : {
             OutsideRange("level", game.level, 1, kMaxLevel),
             OutsideRange("score", game.score, 0, kMaxScore),
             CountProblem(game),
             TimeProblem(game, playedMode, playedDifficulty),
             BoardProblem(game, size->row, size->col),
         }) {
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}
