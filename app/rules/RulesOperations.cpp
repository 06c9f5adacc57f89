/*
 * Answers requests by turning JSON fields into calls on the board code and the results back into
 * JSON. FindRulesOperation maps a name to a handler; the handler reads and checks its fields,
 * throws RequestError at the first bad one, and only then runs the game rule. The handlers keep no
 * state between requests, but Create and Reshuffle share the Random generator and seed it just
 * before they use it.
 */
#include "RulesOperations.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardJson.h"
#include "CellJson.h"
#include "RequestError.h"
#include "RulesLimits.h"
#include "board/BaseUtil.h"
#include "board/BoardSolver.h"
#include "board/Consts.h"
#include "board/CoreGame.h"
#include "board/GameStrategy.h"
#include "board/MapShuffler.h"
#include "board/Random.h"
#include "board/StrategyFactory.h"

namespace {

using nlohmann::json;

json CellsJson(const std::vector<Cell>& cells) {
    // Starting from json::array() makes an empty list come out as [], where a default json would
    // be null.
    json list = json::array();
    for (const Cell& cell : cells) {
        list.push_back(CellJson::Write(cell));
    }
    return list;
}

/// The record's two cells, key first; null for an empty record.
json PairJson(const PairRecord& record, const Matrix& matrix) {
    if (record.Empty()) {
        return nullptr;
    }
    // The record stores cell ids, which depend on the board's width, so they must be decoded with
    // the size of the board they were found on.
    const auto [keyId, valueId] = *record.First();
    return CellsJson({BaseUtil::GetCellById(keyId, matrix.Rows(), matrix.Cols()),
                      BaseUtil::GetCellById(valueId, matrix.Rows(), matrix.Cols())});
}

Cell InsideCell(const RequestFields& request, const char* name, const Matrix& matrix) {
    const Cell cell = request.CellAt(name);
    CellJson::CheckInside(matrix, cell);
    return cell;
}

/// A cell where a strategy may remove a card: inside the board and off its border.
Cell CardCell(const RequestFields& request, const char* name, const Matrix& matrix) {
    const Cell cell = InsideCell(request, name, matrix);
    // Rows and columns count from 0: on a 4 x 5 board, rows 1 to 2 and columns 1 to 3 remain.
    if (cell.row == 0 || cell.row == matrix.Rows() - 1 || cell.col == 0 ||
        cell.col == matrix.Cols() - 1) {
        throw RequestError("cell " + CellJson::Text(cell) + " is on the border");
    }
    return cell;
}

// Indexes the matrix with no bounds check of its own, so the cell must have passed CardCell or
// InsideCell first.
void CheckCard(const Matrix& matrix, const Cell& cell) {
    if (matrix[cell] == Consts::NotBarrier) {
        throw RequestError("cell " + CellJson::Text(cell) + " is empty");
    }
}

// Callers must do their arithmetic in 64 bits before asking; a result already wrapped to 32 bits
// would pass.
bool FitsInt32(int64_t number) {
    return number >= std::numeric_limits<int32_t>::min() &&
           number <= std::numeric_limits<int32_t>::max();
}

int32_t PositiveCols(const RequestFields& request) {
    const int32_t cols = request.Int("cols");
    // CellOfId divides by this value, so zero must be refused here.
    if (cols < 1) {
        throw RequestError("cols " + std::to_string(cols) + " must be 1 or more");
    }
    return cols;
}

// Only the position of the two ends is checked: unlike in Shift, they may lie on the border, be
// empty or be the same cell.
json Path(const RequestFields& request) {
    const Matrix matrix = BoardJson::Read(request.Value("board"));
    const Cell a = InsideCell(request, "a", matrix);
    const Cell b = InsideCell(request, "b", matrix);
    return {{"path", CellsJson(CoreGame::GetWayBetweenTwoCell(matrix, a, b))}};
}

json Pair(const RequestFields& request) {
    const Matrix matrix = BoardJson::Read(request.Value("board"));
    return {{"pair", PairJson(CoreGame::GetAvailablePair(matrix), matrix)}};
}

json Shift(const RequestFields& request) {
    const int32_t strategy = request.Int("strategy");
    std::unique_ptr<IGameStrategy> rule =
        StrategyFactory::CreateInstance(static_cast<GameStrategy>(strategy));
    // The cast accepts any integer, so a number that names no strategy is noticed only by the
    // factory returning null.
    if (!rule) {
        throw RequestError("strategy " + std::to_string(strategy) + " is outside 1 to 9");
    }
    Matrix matrix = BoardJson::Read(request.Value("board"));
    const Cell a = CardCell(request, "a", matrix);
    const Cell b = CardCell(request, "b", matrix);
    if (a.row == b.row && a.col == b.col) {
        throw RequestError("cells a and b are the same cell " + CellJson::Text(a));
    }
    // These run after the position checks and ask only that a card is present, not that the two
    // cards match or can be joined.
    CheckCard(matrix, a);
    CheckCard(matrix, b);
    // DoPair works on the matrix in place, and the answer is written from that same matrix.
    rule->DoPair(matrix, a, b);
    return {{"board", BoardJson::Write(matrix)}};
}

// The lower bound of 2 leaves room for a border on both sides. The upper one keeps Create's
// product within int: at most 998 * 998 = 996004.
int32_t CreateSide(const RequestFields& request, const char* name) {
    const int32_t side = request.Int(name);
    if (side < 2 || side > RulesLimits::boardSide) {
        throw RequestError(std::string(name) + " " + std::to_string(side) + " is outside 2 to " +
                           std::to_string(RulesLimits::boardSide));
    }
    return side;
}

json Create(const RequestFields& request) {
    const int32_t rows = CreateSide(request, "rows");
    const int32_t cols = CreateSide(request, "cols");
    const uint64_t seed = request.Seed("seed");
    // The deal draws pictures until every pair is placed, which never ends past this count.
    const int cards = (rows - 2) * (cols - 2);
    // A 14 x 22 board has 12 * 20 = 240 inner cells and just passes; 15 x 22 has 260 and is
    // refused.
    if (cards > RulesLimits::createdCards) {
        throw RequestError("a " + std::to_string(rows) + " x " + std::to_string(cols) +
                           " board has " + std::to_string(cards) + " inner cells, more than " +
                           std::to_string(RulesLimits::createdCards) + " (30 pictures x 8)");
    }
    // Seeding right before the deal keeps the draws of earlier requests from affecting this board.
    Random::Seed(seed);
    return {{"board", BoardJson::Write(CoreGame::CreateMatrix(rows, cols))}};
}

json Reshuffle(const RequestFields& request) {
    Matrix matrix = BoardJson::Read(request.Value("board"));
    const uint64_t seed = request.Seed("seed");
    Random::Seed(seed);
    // The shuffler moves cards through the callback, which swaps them in this function's matrix,
    // so the board must be written after ResetMap returns.
    const PairRecord record = MapShuffler::ResetMap(
        matrix, [&matrix](const Cell& a, const Cell& b) { std::swap(matrix[a], matrix[b]); });
    return {{"board", BoardJson::Write(matrix)}, {"pair", PairJson(record, matrix)}};
}

json Strategy(const RequestFields& request) {
    const int32_t level = request.Int("level");
    // Level 0 is accepted here, while Solve starts at level 1.
    if (level < 0) {
        throw RequestError("level " + std::to_string(level) + " must be 0 or more");
    }
    return {{"strategy", static_cast<int>(GameStrategyForLevel(level))}};
}

/// The "budget" field, a positive node count within the bound; the default without it.
int64_t SolveBudget(const RequestFields& request) {
    if (!request.Has("budget")) {
        return RulesLimits::defaultSolveNodes;
    }
    // A field that is present but null, a string or 10000001 is an error; the default applies only
    // when the field is absent.
    const std::optional<int64_t> budget = RequestFields::Int64Of(request.Value("budget"));
    if (!budget || *budget < 1 || *budget > RulesLimits::solveNodes) {
        throw RequestError("field \"budget\" must be an integer from 1 to " +
                           std::to_string(RulesLimits::solveNodes));
    }
    return *budget;
}

/// Bounds the solver's memory (a board per pair) and the pairs it weighs per position.
void CheckSolvable(const Matrix& matrix) {
    // The size is checked before the counting, so the loops below visit at most 10000 cells.
    const int cells = matrix.Rows() * matrix.Cols();
    if (cells > RulesLimits::solveCells) {
        throw RequestError("board has " + std::to_string(cells) + " cells, more than " +
                           std::to_string(RulesLimits::solveCells) + " for \"solve\"");
    }
    std::array<int, Consts::teskNum> counts{};
    for (int r = 0; r < matrix.Rows(); ++r) {
        for (int c = 0; c < matrix.Cols(); ++c) {
            // The cell's value is the index, so each value on the board must be from 0 to teskNum
            // - 1.
            ++counts[matrix(r, c)];
        }
    }
    // Anything but an empty cell counts as a card: 264 cells with 64 of them empty give 200 cards.
    const int cards = cells - counts[Consts::NotBarrier];
    if (cards > RulesLimits::createdCards) {
        throw RequestError("board has " + std::to_string(cards) + " cards, more than " +
                           std::to_string(RulesLimits::createdCards) + " for \"solve\"");
    }
    // Eight cards of one picture pass and nine are refused. Value 0 is not held to this bound.
    for (int picture = 1; picture < Consts::teskNum; ++picture) {
        if (counts[picture] > RulesLimits::pictureCards) {
            throw RequestError("board has " + std::to_string(counts[picture]) + " cards of " +
                               std::to_string(picture) + ", more than " +
                               std::to_string(RulesLimits::pictureCards) + " for \"solve\"");
        }
    }
}

// Lists the moves in the solver's order, each as an array of two cells, so a result without moves
// is [].
json SolvedPairs(const std::vector<BoardSolver::Pair>& pairs) {
    json list = json::array();
    for (const BoardSolver::Pair& pair : pairs) {
        list.push_back(CellsJson({pair.a, pair.b}));
    }
    return list;
}

json Solve(const RequestFields& request) {
    const int32_t level = request.Int("level");
    if (level < 1) {
        throw RequestError("level " + std::to_string(level) + " must be 1 or more");
    }
    const int64_t budget = SolveBudget(request);
    const Matrix matrix = BoardJson::Read(request.Value("board"));
    // Must come before the solver is constructed, since these bounds limit what its search can
    // cost.
    CheckSolvable(matrix);
    BoardSolver solver(matrix, GameStrategyForLevel(level), budget);
    const SolveStatus status = solver.Run();
    json answer = {{"nodes", solver.Nodes()}};
    if (status == SolveStatus::Solvable) {
        answer["solvable"] = true;
        answer["pairs"] = SolvedPairs(solver.Pairs());
    } else {
        // A status that is neither Solvable nor Unsolvable gives null, so a caller must tell null
        // from false. "pairs" is present only beside true, "nodes" in each case.
        answer["solvable"] = status == SolveStatus::Unsolvable ? json(false) : json(nullptr);
    }
    return answer;
}

json CellId(const RequestFields& request) {
    const Cell cell = request.CellAt("cell");
    const int32_t cols = PositiveCols(request);
    // The id is computed in int, so every step of (row - 1) * cols + col must fit.
    const int64_t rowStart = (int64_t{cell.row} - 1) * cols;
    // Cell [3, 4] with cols 10 gives rowStart 20 and id 24. Row 65537 with cols 32768 gives 65536
    // * 32768 = 2147483648, one past the limit, and is refused.
    if (!FitsInt32(int64_t{cell.row} - 1) || !FitsInt32(rowStart) ||
        !FitsInt32(rowStart + cell.col)) {
        throw RequestError("the id of cell " + CellJson::Text(cell) + " with cols " +
                           std::to_string(cols) + " does not fit a 32-bit integer");
    }
    return {{"id", BaseUtil::GetCellId(cell, 0, cols)}};
}

json CellOfId(const RequestFields& request) {
    const int32_t id = request.Int("id");
    const int32_t cols = PositiveCols(request);
    // Id 24 with cols 10 lies in row 24 / 10 + 1 = 3. Only the largest ids can fail: 2147483647
    // with cols 1 would need row 2147483648.
    if (!FitsInt32(int64_t{id} / cols + 1)) {
        throw RequestError("the row of id " + std::to_string(id) + " with cols " +
                           std::to_string(cols) + " does not fit a 32-bit integer");
    }
    return {{"cell", CellJson::Write(BaseUtil::GetCellById(id, 0, cols))}};
}

}  // namespace

RulesOperation FindRulesOperation(std::string_view op) {
    // A new operation needs an entry here and the array's count raised. Names match exactly,
    // including case.
    static constexpr std::array<std::pair<std::string_view, RulesOperation>, 9> operations{{
        {"path", Path},
        {"pair", Pair},
        {"shift", Shift},
        {"create", Create},
        {"reshuffle", Reshuffle},
        {"strategy", Strategy},
        {"solve", Solve},
        {"cellid", CellId},
        {"cell", CellOfId},
    }};
    for (const auto& [name, operation] : operations) {
        if (name == op) {
            return operation;
        }
    }
    return nullptr;
}
