// The search for the first joinable pair: hand-made boards, and the fast search against the
// plain double loop and a breadth-first search on many boards.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BoardText.h"
#include "ReferenceSearch.h"
#include "TestBoards.h"
#include "board/BaseUtil.h"
#include "board/CoreGame.h"
#include "board/GameStrategy.h"
#include "board/StrategyFactory.h"

namespace {

using boardtest::BoardFromRows;
using boardtest::BoardToText;

// Writes a record as cells for failure messages. The ids are decoded with the column count alone,
// the row count being passed as 0, so cols must be the width of the board the record came from.
std::string RecordText(const PairRecord& record, int cols) {
    // Has to come first, because an empty record has no first entry to dereference below.
    if (record.Empty()) {
        return "{}";
    }
    const auto [key, value] = *record.First();
    return "{" + BaseUtil::GetCellById(key, 0, cols).ToString() + " -> " +
           BaseUtil::GetCellById(value, 0, cols).ToString() + "}";
}

TEST(GetAvailablePair, EqualNeighboursInTheFirstRowOfAFullBoard) {
    for (const auto& [rows, cols] : {std::pair{7, 12}, std::pair{10, 18}}) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            // Seeding just before the board is made lets a failure be repeated from the seed in
            // its message.
            Random::Seed(seed);
            Matrix m = CoreGame::CreateMatrix(rows, cols);
            // Bring the partner of (1,1) next to it by exchanging two cards.
            bool moved = false;
            // The outer ring of the matrix is the empty border, so cards lie in rows 1 to rows - 2
            // and columns 1 to cols - 2. The moved flag ends both loops after one exchange.
            for (int r = 1; r <= rows - 2 && !moved; ++r) {
                for (int c = 1; c <= cols - 2 && !moved; ++c) {
                    // Skips (1,1) itself, which would otherwise match at once. If the equal card
                    // is already at (1,2), the swap exchanges that cell with itself and changes
                    // nothing.
                    if ((r != 1 || c != 1) && m(r, c) == m(1, 1)) {
                        std::swap(m(r, c), m(1, 2));
                        moved = true;
                    }
                }
            }
            ASSERT_TRUE(moved);
            const PairRecord record = CoreGame::GetAvailablePair(m);
            // (1,1) is the first card in row-major order and (1,2) the next cell, so no other pair
            // can come before this one even on a full board. The order inside the record matters:
            // the earlier cell is the key.
            EXPECT_EQ(record, PairRecord(BaseUtil::GetCellId(Cell(1, 1), rows, cols),
                                         BaseUtil::GetCellId(Cell(1, 2), rows, cols)))
                << RecordText(record, cols) << ", seed " << seed << "\n"
                << BoardToText(m);
        }
    }
}

// A board drawn as text, with the pair the search must return, key first; no pair means an empty
// record is expected. Rows count from the bottom while the text starts at the top, so row 1 is the
// second line from the end.
struct PairCase {
    const char* name;
    std::vector<std::string_view> board;  ///< top row first, border included
    std::optional<std::pair<Cell, Cell>> pair;
};

// Letters that occur once are obstacles or filler and can never form a pair. In the walled-in case
// the A at (1,1) comes first, but its partner at (3,3) has D, E, B and C on its four sides, so the
// search moves on to Z at (2,8) and (4,8). With A at (2,5), (3,2) and (3,8), the partner is (3,2),
// the earlier of the two.
const PairCase kPairCases[] = {
    {"the cell first in row-major order is the key",
     {
         "............",  // 6
         ".B.C.D.E.F..",  // 5
         "............",  // 4
         "....A..G....",  // 3
         ".H..........",  // 2
         ".I.....A..J.",  // 1
         "............",  // 0
     },
     std::pair{Cell(1, 7), Cell(3, 4)}},
    {"a partner in a later row at a smaller column is found",
     {
         "............",  // 6
         "............",  // 5
         "............",  // 4
         "..A.........",  // 3
         ".....A......",  // 2
         ".BCDEFGHIJK.",  // 1
         "............",  // 0
     },
     std::pair{Cell(2, 5), Cell(3, 2)}},
    {"the first partner in row-major order wins",
     {
         "............",  // 6
         "............",  // 5
         "............",  // 4
         "..A.....A...",  // 3
         ".....A......",  // 2
         "............",  // 1
         "............",  // 0
     },
     std::pair{Cell(2, 5), Cell(3, 2)}},
    {"a partner later in the key's row comes before later rows",
     {
         "............",  // 6
         "............",  // 5
         "............",  // 4
         "..A.........",  // 3
         ".....A...A..",  // 2
         "............",  // 1
         "............",  // 0
     },
     std::pair{Cell(2, 5), Cell(2, 9)}},
    {"a card whose equal card is walled in is passed over",
     {
         "............",  // 6
         "............",  // 5
         "...B....Z...",  // 4
         "..DAE.......",  // 3
         "...C....Z...",  // 2
         ".A..........",  // 1
         "............",  // 0
     },
     std::pair{Cell(2, 8), Cell(4, 8)}},
    {"no two equal cards",
     {
         "............",  // 6
         ".ABCDEFGHIJ.",  // 5
         "............",  // 4
         ".KLMNOPQRST.",  // 3
         "............",  // 2
         ".UVWXYZabcd.",  // 1
         "............",  // 0
     },
     std::nullopt},
    {"empty board",
     {
         "............",  // 6
         "............",  // 5
         "............",  // 4
         "............",  // 3
         "............",  // 2
         "............",  // 1
         "............",  // 0
     },
     std::nullopt},
};

TEST(GetAvailablePair, FirstKeyWithAPartnerAndItsFirstPartner) {
    for (const PairCase& c : kPairCases) {
        const Matrix m = BoardFromRows(c.board);
        // Cells become ids using the size of this very board, since an id depends on the board's
        // dimensions.
        const PairRecord expected =
            c.pair ? PairRecord(BaseUtil::GetCellId(c.pair->first, m.Rows(), m.Cols()),
                                BaseUtil::GetCellId(c.pair->second, m.Rows(), m.Cols()))
                   : PairRecord();
        const PairRecord record = CoreGame::GetAvailablePair(m);
        EXPECT_EQ(record, expected) << c.name << ": got " << RecordText(record, m.Cols())
                                    << ", expected " << RecordText(expected, m.Cols());
    }
}

// Compares the fast search with two slower ones, the plain double loop and the breadth-first
// search, so a mistake has to occur in all three to go unnoticed. The whole record must match,
// which covers the choice of pair and its direction, not just whether a pair exists. A failed
// ASSERT leaves only this helper, so a caller that must stop has to check for the failure itself.
void ExpectSameAsReferences(const Matrix& m, const std::string& name) {
    const PairRecord fast = CoreGame::GetAvailablePair(m);
    const PairRecord literal = reference::LiteralAvailablePair(m);
    const PairRecord bfs = reference::BfsAvailablePair(m);
    ASSERT_EQ(fast, literal) << name << ": fast " << RecordText(fast, m.Cols()) << ", literal "
                             << RecordText(literal, m.Cols()) << "\n"
                             << BoardToText(m);
    ASSERT_EQ(fast, bfs) << name << ": fast " << RecordText(fast, m.Cols()) << ", bfs "
                         << RecordText(bfs, m.Cols()) << "\n"
                         << BoardToText(m);
}

TEST(GetAvailablePair, SameAsThePlainLoopOnVariedBoards) {
    for (const boardtest::NamedBoard& board : boardtest::VariedBoards(4)) {
        ExpectSameAsReferences(board.matrix, board.name);
    }
}

TEST(GetAvailablePair, StuckBoardsGiveAnEmptyRecord) {
    const std::vector<boardtest::NamedBoard>& stuck = boardtest::StuckBoards();
    // Without this check, a shorter list would let the loop below pass with fewer boards, or with
    // none at all.
    ASSERT_EQ(stuck.size(), 3u) << "reference::MakeStuck gave up on a board";
    for (const boardtest::NamedBoard& board : stuck) {
        // Establishes first that the board really is stuck; the comparison alone would also pass
        // on a board where all the searches find the same pair.
        ASSERT_TRUE(reference::BfsAvailablePair(board.matrix).Empty()) << board.name;
        ExpectSameAsReferences(board.matrix, board.name);
    }
}

TEST(GetAvailablePair, SameAsThePlainLoopAfterEveryMoveOfWholeGames) {
    // Each game removes the found pair with its level's strategy until the board is stuck or
    // cleared, so the boards carry the gaps and slides of real play.
    int moves = 0;
    for (int level = 1; level <= 9; ++level) {
        // Odd levels play on 7 by 12 and even levels on 10 by 18, so both sizes meet several
        // strategies.
        const auto [rows, cols] = level % 2 == 0 ? std::pair{10, 18} : std::pair{7, 12};
        const std::unique_ptr<IGameStrategy> strategy =
            StrategyFactory::CreateInstance(GameStrategyForLevel(level));
        Random::Seed(100 + level);
        Matrix m = CoreGame::CreateMatrix(rows, cols);
        // The border holds no cards: 7 by 12 gives 5 * 10 / 2 = 25 pairs, and 10 by 18 gives 8 *
        // 16 / 2 = 64.
        const int pairs = (rows - 2) * (cols - 2) / 2;
        for (int move = 0;; ++move) {
            const std::string name = "level " + std::to_string(level) + " from seed " +
                                     std::to_string(100 + level) + ", move " + std::to_string(move);
            // Equality is allowed because the cleared board is searched once more: after 25
            // removals on the small board, move is 25 and the record is empty. The limit also ends
            // the otherwise unbounded loop if a strategy fails to remove cards.
            ASSERT_LE(move, pairs) << name << ": more moves than pairs on the board";
            ExpectSameAsReferences(m, name);
            // The helper's ASSERT does not end this test, so without the return a mismatch would
            // be followed by more moves and more failures.
            if (testing::Test::HasFatalFailure()) {
                return;
            }
            const PairRecord record = CoreGame::GetAvailablePair(m);
            if (record.Empty()) {
                break;
            }
            const auto [key, value] = *record.First();
            // Changes m in place, removing the pair and sliding cards as the strategy demands, so
            // the next pass searches the resulting board.
            strategy->DoPair(m, BaseUtil::GetCellById(key, rows, cols),
                             BaseUtil::GetCellById(value, rows, cols));
            ++moves;
        }
    }
    // Guards against games that get stuck almost at once and so test little. Five small and four
    // large boards hold 5 * 25 + 4 * 64 = 381 pairs, of which more than 100 must be played.
    EXPECT_GT(moves, 100);
}

}  // namespace
