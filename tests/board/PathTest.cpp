// Connection paths: the path chosen in each order of preference, the searches behind it, and
// a cross-check of every pair on many boards against a breadth-first search.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BoardText.h"
#include "ReferenceSearch.h"
#include "TestBoards.h"
#include "board/CoreGame.h"

namespace {

using boardtest::BoardFromRows;
using boardtest::BoardToText;
using Board = std::vector<std::string_view>;
using Coords = std::vector<std::pair<int, int>>;

Coords CoordsOf(const std::vector<Cell>& path) {
    Coords coords;
    for (const Cell& cell : path) {
        coords.emplace_back(cell.row, cell.col);
    }
    return coords;
}

// Boards are written top row first with the border; the two 'A' cards are the pair.

// Row 4: A H I J A, the rows above and below blocked inside the span.
const Board kOverTheTop = {
    ".........",  // 6
    ".E.BCD.F.",  // 5
    ".GAHIJAK.",  // 4
    ".LMNOPQR.",  // 3
    ".STUVWXY.",  // 2
    ".ZBCDEFG.",  // 1
    ".........",  // 0
};
// As above with row 5 open between the cards.
const Board kOverTheRowAbove = {
    ".........",  // 6
    ".E.....F.",  // 5
    ".GAHIJAK.",  // 4
    ".LMNOPQR.",  // 3
    ".STUVWXY.",  // 2
    ".ZBCDEFG.",  // 1
    ".........",  // 0
};
// Row 1: A C D E A with row 2 blocked, so only the bottom border joins them.
const Board kUnderTheBottom = {
    ".........",  // 4
    ".BCDEFGH.",  // 3
    ".IJKLMNO.",  // 2
    ".PACDEAQ.",  // 1
    ".........",  // 0
};
// Column 1: A I A with the right side blocked; only column 0 is free.
const Board kLeftDetour = {
    "......",  // 5
    ".BCDE.",  // 4
    ".AFGH.",  // 3
    ".IJKL.",  // 2
    ".AMNO.",  // 1
    "......",  // 0
};
// Column 1 again, with column 2 free as well.
const Board kRightDetour = {
    "......",  // 5
    ".BCDE.",  // 4
    ".A.GH.",  // 3
    ".I.KL.",  // 2
    ".A.NO.",  // 1
    "......",  // 0
};
// Column 2 blocked between the rows of the cards, column 3 free.
const Board kSkipColumn = {
    "......",  // 5
    ".BCDE.",  // 4
    ".A..H.",  // 3
    ".IJ.L.",  // 2
    ".A..O.",  // 1
    "......",  // 0
};
// (1,2) and (3,5): up column 2, then along row 3.
const Board kBendAtA = {
    ".......",  // 5
    ".BCDEF.",  // 4
    ".G...A.",  // 3
    ".H.IJK.",  // 2
    ".LAMNO.",  // 1
    ".......",  // 0
};
// (1,2) and (3,5): along row 1, then up column 5.
const Board kBendAtB = {
    ".......",  // 5
    ".BCDEF.",  // 4
    ".GHIJA.",  // 3
    ".KLMN..",  // 2
    ".OA....",  // 1
    ".......",  // 0
};
// (1,1) and (3,5): columns 3 and 4 both carry the vertical leg; the right border is open too.
const Board kTwoRectCols = {
    ".......",  // 5
    ".BCDEF.",  // 4
    ".GH..A.",  // 3
    ".IJ..K.",  // 2
    ".A.....",  // 1
    ".......",  // 0
};
// (1,1) and (4,4): the leg along row 1 is blocked at once; row 2 carries the horizontal leg.
const Board kRectRow = {
    "......",  // 5
    ".BC.A.",  // 4
    ".EFG..",  // 3
    "......",  // 2
    ".AD.H.",  // 1
    "......",  // 0
};
const Board kFullRows = {
    "........",  // 5
    ".BCDEFG.",  // 4
    ".HIJKLM.",  // 3
    ".NAAOPQ.",  // 2
    ".RSTUVW.",  // 1
    "........",  // 0
};
// (3,2) is surrounded by other cards.
const Board kWalledIn = {
    "........",  // 5
    ".BCDEFG.",  // 4
    ".HAJKLM.",  // 3
    ".NOPQRS.",  // 2
    ".TUVWAX.",  // 1
    "........",  // 0
};
const Board kRowWithGap = {
    "........",  // 5
    ".BCDEFG.",  // 4
    ".HIJKLM.",  // 3
    ".A..APQ.",  // 2
    ".RSTUVW.",  // 1
    "........",  // 0
};
const Board kColumnWithGap = {
    "........",  // 5
    ".BCDEFG.",  // 4
    ".HAJKLM.",  // 3
    ".N.OPQR.",  // 2
    ".SATUVW.",  // 1
    "........",  // 0
};

struct PathCase {
    const char* name;
    const Board* board;
    Cell a;
    Cell b;
    Coords path;  ///< empty when the cards are not joinable
};

const PathCase kPathCases[] = {
    {"side by side in a row", &kFullRows, {2, 2}, {2, 3}, {{2, 2}, {2, 3}}},
    {"straight along a row", &kRowWithGap, {2, 1}, {2, 4}, {{2, 1}, {2, 4}}},
    {"straight along a column", &kColumnWithGap, {3, 2}, {1, 2}, {{3, 2}, {1, 2}}},
    {"same cell twice", &kFullRows, {2, 2}, {2, 2}, {}},
    {"first cell empty", &kRowWithGap, {2, 2}, {2, 1}, {}},
    {"second cell empty", &kRowWithGap, {2, 1}, {2, 3}, {}},
    {"different pictures", &kFullRows, {2, 1}, {2, 2}, {}},
    {"equal cards, one walled in", &kWalledIn, {3, 2}, {1, 5}, {}},
    {"over the top border", &kOverTheTop, {4, 2}, {4, 6}, {{4, 2}, {6, 2}, {6, 6}, {4, 6}}},
    {"over the row above", &kOverTheRowAbove, {4, 2}, {4, 6}, {{4, 2}, {5, 2}, {5, 6}, {4, 6}}},
    {"under the bottom border", &kUnderTheBottom, {1, 2}, {1, 6}, {{1, 2}, {0, 2}, {0, 6}, {1, 6}}},
    {"through column 0", &kLeftDetour, {3, 1}, {1, 1}, {{3, 1}, {3, 0}, {1, 0}, {1, 1}}},
    {"right detour before left", &kRightDetour, {3, 1}, {1, 1}, {{3, 1}, {3, 2}, {1, 2}, {1, 1}}},
    {"nearest clear column", &kSkipColumn, {3, 1}, {1, 1}, {{3, 1}, {3, 3}, {1, 3}, {1, 1}}},
    {"bend repeats A", &kBendAtA, {1, 2}, {3, 5}, {{1, 2}, {1, 2}, {3, 2}, {3, 5}}},
    {"bend repeats B", &kBendAtB, {1, 2}, {3, 5}, {{1, 2}, {1, 5}, {3, 5}, {3, 5}}},
    {"smallest rect column", &kTwoRectCols, {1, 1}, {3, 5}, {{1, 1}, {1, 3}, {3, 3}, {3, 5}}},
    {"rect row", &kRectRow, {1, 1}, {4, 4}, {{1, 1}, {2, 1}, {2, 4}, {4, 4}}},
};

TEST(GetWayBetweenTwoCell, PathInTheOrderOfPreference) {
    for (const PathCase& c : kPathCases) {
        const Matrix m = BoardFromRows(*c.board);
        EXPECT_EQ(CoordsOf(CoreGame::GetWayBetweenTwoCell(m, c.a, c.b)), c.path) << c.name << "\n"
                                                                                 << BoardToText(m);
    }
}

TEST(GetWayBetweenTwoCell, SwappedArgumentsGiveTheReversedPath) {
    for (const PathCase& c : kPathCases) {
        const Matrix m = BoardFromRows(*c.board);
        Coords reversed = c.path;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(CoordsOf(CoreGame::GetWayBetweenTwoCell(m, c.b, c.a)), reversed) << c.name;
    }
}

TEST(GetWayBetweenTwoCell, DoesNotChangeTheBoard) {
    for (const PathCase& c : kPathCases) {
        const Matrix m = BoardFromRows(*c.board);
        const Matrix copy = m;
        CoreGame::GetWayBetweenTwoCell(m, c.a, c.b);
        EXPECT_EQ(m, copy) << c.name;
    }
}

const Board kLines = {
    ".......",  // 4
    ".A...B.",  // 3
    ".C.D.E.",  // 2
    "...F...",  // 1
    ".......",  // 0
};

TEST(CheckLine, EmptyStrictlyBetweenTheEnds) {
    const Matrix m = BoardFromRows(kLines);
    struct Case {
        bool alongRow;  ///< CheckLineX(from, to, line) when true, else CheckLineY
        int from;
        int to;
        int line;
        bool clear;
    };
    const Case cases[] = {
        {true, 1, 5, 3, true},    // occupied ends do not count
        {true, 5, 1, 3, true},    // either order
        {true, 1, 5, 2, false},   // D between
        {true, 1, 3, 2, true},    // only the empty (2,2) between
        {true, 3, 3, 2, true},    // equal
        {true, 3, 4, 2, true},    // adjacent
        {true, 0, 6, 1, false},   // F between
        {false, 4, 0, 2, true},   // column 2 empty
        {false, 0, 4, 3, false},  // F and D in column 3
        {false, 2, 2, 3, true},   // equal
        {false, 3, 2, 3, true},   // adjacent
        {false, 4, 2, 5, false},  // B between
        {false, 0, 4, 1, false},  // C between
    };
    for (const Case& c : cases) {
        const bool clear = c.alongRow ? CoreGame::CheckLineX(m, c.from, c.to, c.line)
                                      : CoreGame::CheckLineY(m, c.from, c.to, c.line);
        EXPECT_EQ(clear, c.clear) << (c.alongRow ? "CheckLineX(" : "CheckLineY(") << c.from << ", "
                                  << c.to << ", " << c.line << ")";
    }
}

enum class Search { RectX, RectY, MoreLineX, MoreLineY };

int RunSearch(Search search, const Matrix& m, const Cell& a, const Cell& b, int type) {
    switch (search) {
        case Search::RectX:
            return CoreGame::CheckRectX(m, a, b);
        case Search::RectY:
            return CoreGame::CheckRectY(m, a, b);
        case Search::MoreLineX:
            return CoreGame::CheckMoreLineX(m, a, b, type);
        case Search::MoreLineY:
            return CoreGame::CheckMoreLineY(m, a, b, type);
    }
    return -2;
}

TEST(CheckSearches, LineOfTheLegOrMinusOne) {
    struct Case {
        const char* name;
        Search search;
        const Board* board;
        Cell a;
        Cell b;
        int type;  ///< direction for the MoreLine searches
        int result;
    };
    using enum Search;
    const Case cases[] = {
        {"smallest of two columns", RectX, &kTwoRectCols, {1, 1}, {3, 5}, 0, 3},
        {"leg leaves A", RectX, &kBendAtA, {1, 2}, {3, 5}, 0, 2},
        {"leg ends in B", RectX, &kBendAtB, {1, 2}, {3, 5}, 0, 5},
        {"left card's row blocked", RectX, &kRectRow, {1, 1}, {4, 4}, 0, -1},
        {"same column, blocked between", RectX, &kLeftDetour, {3, 1}, {1, 1}, 0, -1},
        {"row of the horizontal leg", RectY, &kRectRow, {1, 1}, {4, 4}, 0, 2},
        {"lower card's column blocked", RectY, &kLeftDetour, {3, 1}, {1, 1}, 0, -1},
        {"right border column", MoreLineX, &kTwoRectCols, {1, 1}, {3, 5}, 1, 6},
        {"left crossing occupied", MoreLineX, &kTwoRectCols, {1, 1}, {3, 5}, -1, -1},
        {"left border column", MoreLineX, &kLeftDetour, {3, 1}, {1, 1}, -1, 0},
        {"right side blocked at once", MoreLineX, &kLeftDetour, {3, 1}, {1, 1}, 1, -1},
        {"first clear column right", MoreLineX, &kRightDetour, {3, 1}, {1, 1}, 1, 2},
        {"skips a blocked column", MoreLineX, &kSkipColumn, {3, 1}, {1, 1}, 1, 3},
        {"same row never", MoreLineX, &kOverTheRowAbove, {4, 2}, {4, 6}, 1, -1},
        {"same row never, left", MoreLineX, &kOverTheRowAbove, {4, 2}, {4, 6}, -1, -1},
        {"top border row", MoreLineY, &kOverTheTop, {4, 2}, {4, 6}, 1, 6},
        {"first clear row above", MoreLineY, &kOverTheRowAbove, {4, 2}, {4, 6}, 1, 5},
        {"below blocked at once", MoreLineY, &kOverTheTop, {4, 2}, {4, 6}, -1, -1},
        {"bottom border row", MoreLineY, &kUnderTheBottom, {1, 2}, {1, 6}, -1, 0},
        {"above blocked at once", MoreLineY, &kUnderTheBottom, {1, 2}, {1, 6}, 1, -1},
        {"same column never", MoreLineY, &kRightDetour, {3, 1}, {1, 1}, 1, -1},
    };
    for (const Case& c : cases) {
        const Matrix m = BoardFromRows(*c.board);
        EXPECT_EQ(RunSearch(c.search, m, c.a, c.b, c.type), c.result) << c.name << "\n"
                                                                      << BoardToText(m);
        EXPECT_EQ(RunSearch(c.search, m, c.b, c.a, c.type), c.result) << c.name << ", swapped";
    }
}

/// Why `path` is not a valid connection of a and b on m, or an empty text when it is:
/// [a, b] or [a, corner, corner, b], axis-parallel segments over empty cells only, the
/// corners on the cards' rows (vertical middle leg) or the cards' columns (horizontal one).
std::string PathFault(const Matrix& m, const Cell& a, const Cell& b,
                      const std::vector<Cell>& path) {
    if (path.size() != 2 && path.size() != 4) {
        return "path of " + std::to_string(path.size()) + " entries";
    }
    if (path.front().row != a.row || path.front().col != a.col || path.back().row != b.row ||
        path.back().col != b.col) {
        return "path does not start at the first card and end at the second";
    }
    if (path.size() == 4) {
        const Cell& c1 = path[1];
        const Cell& c2 = path[2];
        const bool verticalMiddle = c1.row == a.row && c2.row == b.row && c1.col == c2.col;
        const bool horizontalMiddle = c1.col == a.col && c2.col == b.col && c1.row == c2.row;
        if (!verticalMiddle && !horizontalMiddle) {
            return "corners " + c1.ToString() + " " + c2.ToString() + " out of place";
        }
    }
    // Walk the legs cell by cell; every cell stepped on must be empty except the last, b.
    std::vector<Cell> walk;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Cell& from = path[i];
        const Cell& to = path[i + 1];
        if (from.row != to.row && from.col != to.col) {
            return "segment " + from.ToString() + "-" + to.ToString() + " is not axis-parallel";
        }
        const int dr = (to.row > from.row) - (to.row < from.row);
        const int dc = (to.col > from.col) - (to.col < from.col);
        for (int r = from.row, c = from.col; r != to.row || c != to.col;) {
            r += dr;
            c += dc;
            if (!m.Contains(r, c)) {
                return "leaves the board at (" + std::to_string(r) + "," + std::to_string(c) + ")";
            }
            walk.emplace_back(r, c);
        }
    }
    for (size_t i = 0; i + 1 < walk.size(); ++i) {
        if (m[walk[i]] != 0) {
            return "crosses the card at " + walk[i].ToString();
        }
    }
    return {};
}

TEST(GetWayBetweenTwoCell, AgreesWithBreadthFirstSearchOnEveryPair) {
    int joinable = 0;
    int fourEntries = 0;
    for (const boardtest::NamedBoard& board : boardtest::VariedBoards(3)) {
        const Matrix& m = board.matrix;
        std::vector<Cell> cards;
        for (int r = 1; r <= m.Rows() - 2; ++r) {
            for (int c = 1; c <= m.Cols() - 2; ++c) {
                if (m(r, c) != 0) {
                    cards.emplace_back(r, c);
                }
            }
        }
        for (const Cell& a : cards) {
            for (const Cell& b : cards) {
                const std::vector<Cell> path = CoreGame::GetWayBetweenTwoCell(m, a, b);
                const bool expected = reference::BfsJoinable(m, a, b);
                const auto where = [&] {
                    return board.name + ", " + a.ToString() + " to " + b.ToString() + "\n" +
                           BoardToText(m);
                };
                ASSERT_EQ(!path.empty(), expected) << where();
                if (path.empty()) {
                    continue;
                }
                ++joinable;
                fourEntries += path.size() == 4 ? 1 : 0;
                const std::string fault = PathFault(m, a, b, path);
                ASSERT_EQ(fault, "") << where();
                Coords reversed = CoordsOf(path);
                std::reverse(reversed.begin(), reversed.end());
                ASSERT_EQ(CoordsOf(CoreGame::GetWayBetweenTwoCell(m, b, a)), reversed) << where();
            }
        }
    }
    // The boards must reach both kinds of path in numbers, or the check proves little.
    EXPECT_GT(joinable, 1000);
    EXPECT_GT(fourEntries, 500);
}

}  // namespace
