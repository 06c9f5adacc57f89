// One request line in, one answer line out: exact answers for hand-made boards, and an
// error answer for every kind of malformed request.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "rules/RulesRequest.h"

namespace {

/// A rows x cols board of zeros as JSON text, with the JSON value `cell11` at (1, 1).
std::string Board(int rows, int cols, const std::string& cell11 = "0") {
    // The count-and-value constructor makes an array of `rows` copies of an array of `cols` zeros.
    // Braces instead of parentheses would make a two-element list.
    nlohmann::json board(rows, nlohmann::json(cols, 0));
    // Parsing the text lets a case place values that a card could not hold, such as 1.5 or
    // 18446744073709551615. The board needs at least two rows and two columns for this cell to
    // exist.
    board[1][1] = nlohmann::json::parse(cell11);
    return board.dump();
}

/// A rows x cols board with card 1 in every inner cell, as JSON text.
std::string FullBoard(int rows, int cols) {
    // With a single picture everywhere, the card counts follow from the size: 5 x 5 gives 9 cards
    // and 18 x 18 gives 256, both past a limit of the solve request.
    nlohmann::json board(rows, nlohmann::json(cols, 0));
    for (int r = 1; r < rows - 1; ++r) {
        for (int c = 1; c < cols - 1; ++c) {
            board[r][c] = 1;
        }
    }
    return board.dump();
}

// Two equal neighbours at (1,1) and (1,2).
const std::string kNeighbours = "[[0,0,0,0],[0,1,1,0],[0,2,2,0],[0,0,0,0]]";
// 3 at (2,1) and (2,3) with a 5 between them in the top inner row.
const std::string kTopRow = "[[0,0,0,0,0],[0,0,0,0,0],[0,3,5,3,0],[0,0,0,0,0]]";
// One column, rows 1 to 5 from the bottom: 1, 2, 3, 2, 4.
const std::string kColumn = "[[0,0,0],[0,1,0],[0,2,0],[0,3,0],[0,2,0],[0,4,0],[0,0,0]]";
// One row, columns 1 to 5: 1, 2, 3, 4, 2; half = 5.
const std::string kRow =
    "[[0,0,0,0,0,0,0,0,0,0,0,0],[0,1,2,3,4,2,0,0,0,0,0,0],"
    "[0,0,0,0,0,0,0,0,0,0,0,0]]";
// The only cards are at (1,7) and (3,4).
const std::string kFarPair =
    "[[0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,5,0],[0,0,0,0,0,0,0,0,0],"
    "[0,0,0,0,5,0,0,0,0],[0,0,0,0,0,0,0,0,0]]";
// A and B crossed in the square: with nothing sliding neither pair can go first.
const std::string kCrossed = "[[0,0,0,0],[0,1,2,0],[0,2,1,0],[0,0,0,0]]";
// With rows sliding left only one first pair clears it, found after a few wrong tries.
const std::string kBacktracking =
    "[[0,0,0,0,0,0],[0,1,1,4,2,0],[0,1,2,3,2,0],[0,3,1,2,4,0],[0,0,0,0,0,0]]";
// No two cards alike.
const std::string kAllDifferent = "[[0,0,0,0],[0,1,2,0],[0,3,4,0],[0,0,0,0]]";

// One request with the whole answer it must get. The name becomes part of the test's name, so it
// must be unique in the table and hold only letters, digits and underscores.
struct GoodCase {
    const char* name;
    std::string request;
    std::string answer;
    // GoogleTest finds this by argument type and prints the request when a case fails, instead of
    // the bytes of the struct.
    friend void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.request; }
};

class GoodRequest : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodRequest, GetsItsExactAnswer) {
    // Compared as text, so the order of the fields and the absence of spaces are part of what is
    // checked, not just the values.
    EXPECT_EQ(RulesRequest::Answer(GetParam().request), GetParam().answer);
}

// Rows count from the bottom. Removing rows 2 and 4 from the column 1, 2, 3, 2, 4 leaves 1, 3, 4:
// strategy 2 packs them into rows 1 to 3, strategy 3 into rows 3 to 5, and strategy 1 leaves them
// in place. A cell id is (row - 1) * cols + col, so [5,10] with 12 columns is 4 * 12 + 10 = 58.
// Backwards, 58 / 12 is 4 remainder 10, giving [5,10], while id 12 is 1 remainder 0, giving [2,0].
// Solve answers false when it has proved there is no solution, but null when the budget ran out
// first.
INSTANTIATE_TEST_SUITE_P(
    RulesRequest, GoodRequest,
    testing::Values(
        GoodCase{"PathOfNeighbours",
                 R"({"op":"path","a":[1,1],"b":[1,2],"board":)" + kNeighbours + "}",
                 R"({"path":[[1,1],[1,2]]})"},
        GoodCase{"PathOverTheTopBorder",
                 R"({"op":"path","a":[2,1],"b":[2,3],"board":)" + kTopRow + "}",
                 R"({"path":[[2,1],[3,1],[3,3],[2,3]]})"},
        GoodCase{"PathCornersFollowTheArgumentOrder",
                 R"({"op":"path","a":[2,3],"b":[2,1],"board":)" + kTopRow + "}",
                 R"({"path":[[2,3],[3,3],[3,1],[2,1]]})"},
        GoodCase{"NoPathBetweenDifferentPictures",
                 R"({"op":"path","a":[2,1],"b":[2,2],"board":)" + kTopRow + "}", R"({"path":[]})"},
        GoodCase{"NoPathFromAnEmptyBorderCell",
                 R"({"op":"path","a":[0,0],"b":[2,1],"board":)" + kTopRow + "}", R"({"path":[]})"},
        GoodCase{"PairOfNeighbours", R"({"op":"pair","board":)" + kNeighbours + "}",
                 R"({"pair":[[1,1],[1,2]]})"},
        GoodCase{"PairKeyIsTheFirstCellInRowMajorOrder",
                 R"({"op":"pair","board":)" + kFarPair + "}", R"({"pair":[[1,7],[3,4]]})"},
        GoodCase{"NoPair", R"({"op":"pair","board":)" + kAllDifferent + "}", R"({"pair":null})"},
        GoodCase{"ShiftNormalOnlyEmptiesTheTwoCells",
                 R"({"op":"shift","strategy":1,"a":[2,1],"b":[4,1],"board":)" + kColumn + "}",
                 R"({"board":[[0,0,0],[0,1,0],[0,0,0],[0,3,0],[0,0,0],[0,4,0],[0,0,0]]})"},
        GoodCase{"ShiftBottomOfOneColumn",
                 R"({"op":"shift","strategy":2,"a":[2,1],"b":[4,1],"board":)" + kColumn + "}",
                 R"({"board":[[0,0,0],[0,1,0],[0,3,0],[0,4,0],[0,0,0],[0,0,0],[0,0,0]]})"},
        GoodCase{"ShiftTopOfOneColumn",
                 R"({"op":"shift","strategy":3,"a":[4,1],"b":[2,1],"board":)" + kColumn + "}",
                 R"({"board":[[0,0,0],[0,0,0],[0,0,0],[0,1,0],[0,3,0],[0,4,0],[0,0,0]]})"},
        GoodCase{"ShiftLeftAndRightWithinTheLeftHalf",
                 R"({"op":"shift","strategy":6,"a":[1,2],"b":[1,5],"board":)" + kRow + "}",
                 R"({"board":[[0,0,0,0,0,0,0,0,0,0,0,0],[0,1,3,4,0,0,0,0,0,0,0,0],)"
                 R"([0,0,0,0,0,0,0,0,0,0,0,0]]})"},
        GoodCase{"ReshuffleWithoutEqualCardsChangesNothing",
                 R"({"op":"reshuffle","seed":7,"board":)" + kAllDifferent + "}",
                 R"({"board":)" + kAllDifferent + R"(,"pair":null})"},
        GoodCase{"CreateTakesANegativeSeed", R"({"op":"create","rows":2,"cols":3,"seed":-1})",
                 R"({"board":[[0,0,0],[0,0,0]]})"},
        GoodCase{"SolveClearsTwoNeighbours",
                 R"({"op":"solve","level":1,"board":[[0,0,0,0],[0,5,5,0],[0,0,0,0]]})",
                 R"({"nodes":1,"pairs":[[[1,1],[1,2]]],"solvable":true})"},
        GoodCase{"SolveProvesACrossedSquareUnsolvable",
                 R"({"op":"solve","level":1,"board":)" + kCrossed + "}",
                 R"({"nodes":1,"solvable":false})"},
        GoodCase{"SolveRunsOutOfBudget",
                 R"({"op":"solve","level":4,"budget":2,"board":)" + kBacktracking + "}",
                 R"({"nodes":2,"solvable":null})"},
        GoodCase{"SolveOfAnEmptyBoard", R"({"op":"solve","level":30,"board":)" + Board(3, 3) + "}",
                 R"({"nodes":0,"pairs":[],"solvable":true})"},
        GoodCase{"StrategyOfLevelZero", R"({"op":"strategy","level":0})", R"({"strategy":0})"},
        GoodCase{"StrategyOfLevelOne", R"({"op":"strategy","level":1})", R"({"strategy":1})"},
        GoodCase{"StrategyOfLaterLevels", R"({"op":"strategy","level":12})", R"({"strategy":9})"},
        GoodCase{"CellIdOfAnInnerCell", R"({"op":"cellid","cell":[5,10],"cols":12})",
                 R"({"id":58})"},
        GoodCase{"CellIdOfTheFirstCell", R"({"op":"cellid","cell":[1,1],"cols":12})",
                 R"({"id":1})"},
        GoodCase{"CellOfAnId", R"({"op":"cell","id":58,"cols":12})", R"({"cell":[5,10]})"},
        GoodCase{"CellOfTheIdPastARow", R"({"op":"cell","id":12,"cols":12})", R"({"cell":[2,0]})"},
        GoodCase{"IgnoresOtherFieldsAndSurroundingSpace",
                 " {\"level\":3, \"note\":[1,{\"x\":null}], \"op\":\"strategy\"}\r",
                 R"({"strategy":3})"}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

// A request that must be refused, with words its error must contain. Matching only a part leaves
// the rest of the message free to change.
struct BadCase {
    const char* name;
    std::string request;
    std::string fragment;  ///< a part of the error text
    // Cut to 200 characters because some requests carry large boards: the 101 x 100 one alone is
    // over 20,000 characters long.
    friend void PrintTo(const BadCase& c, std::ostream* out) { *out << c.request.substr(0, 200); }
};

class BadRequest : public testing::TestWithParam<BadCase> {};

// Shared by the table and the size limit test. It checks the shape of the answer first and the
// wording last, since each step relies on the one before.
void ExpectError(const std::string& request, const std::string& fragment) {
    const std::string answer = RulesRequest::Answer(request);
    // With exceptions turned off, text that is not JSON becomes a discarded value. That is not an
    // object, so the next check fails and prints the answer instead of the parser throwing.
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    ASSERT_TRUE(parsed.is_object()) << answer;
    // The error must be the only field: a refused request may not carry part of a result as well.
    ASSERT_EQ(parsed.size(), 1u) << answer;
    // The order within the condition matters, because the const object may only be indexed by a
    // name it contains.
    ASSERT_TRUE(parsed.contains("error") && parsed["error"].is_string()) << answer;
    EXPECT_NE(parsed["error"].get<std::string>().find(fragment), std::string::npos) << answer;
}

TEST_P(BadRequest, GetsOneErrorObjectSayingWhatIsWrong) {
    // A failed assertion in the helper returns from the helper alone, so nothing that depends on
    // its success may follow this call.
    ExpectError(GetParam().request, GetParam().fragment);
}

// Built here rather than in the table, which every test process would build.
TEST(RulesRequest, RefusesBoardsAboveTheSizeLimit) {
    // Only the row count is too large here. With about 2,000 values the document is far below the
    // parser's limit, so the board check is the one that answers. The second request holds 1100 *
    // 1000 = 1,100,000 cells and passes 1,010,000 while still being read. The largest allowed
    // board, 1,000,000 cells in 1000 rows, stays below that number even if each row counts as a
    // value.
    ExpectError(R"({"op":"pair","board":)" + Board(1001, 2) + "}",
                "board is 1001 x 2, larger than 1000 x 1000");
    // Refused while parsing, before the whole document is built.
    ExpectError(R"({"op":"pair","board":)" + Board(1100, 1000) + "}",
                "more than 1010000 JSON values");
}

// Ends just before the board, which each case appends. The cases then add a second "b" after it:
// the later of two equal names replaces the earlier, so the malformed cell is the one that gets
// checked.
const std::string kPath = R"({"op":"path","a":[1,1],"b":[1,2],"board":)";
// Left open, without "a", "b" and the closing brace, for each case to add. It copies kNeighbours
// while the program starts up, so it must stay below that string: strings at this level are
// initialised in the order they are defined.
const std::string kShift = R"({"op":"shift","strategy":2,"board":)" + kNeighbours;

// The overflow cases use the cell id formula. Row 2147483647 with 2 columns gives 2147483646 * 2 =
// 4294967292, and row -2147483648 with 1 column gives -2147483649. Row 1073741826 with column
// -2147483648 ends at 2, which would fit, but the product 2147483650 on the way does not, and the
// request is refused all the same. Id 2147483647 with 1 column would lie in row 2147483648. A
// board of 18 x 18 has 16 * 16 = 256 inner cells. Filled with one picture it breaks both card
// limits, and the total is the one reported.
INSTANTIATE_TEST_SUITE_P(
    RulesRequest, BadRequest,
    testing::Values(
        BadCase{"BadJson", R"({"op":"pair",)", "bad JSON at byte"},
        BadCase{"NumberOutOfRange", R"({"op":"strategy","level":1e999})", "bad JSON"},
        BadCase{"BadUtf8", "{\"op\":\"\xff\"}", "bad JSON"},
        BadCase{"NotAnObject", "[1,2]", "not a JSON object"},
        BadCase{"EmptyLine", "", "empty line"}, BadCase{"BlankLine", " \t\r", "empty line"},
        BadCase{"MissingOp", R"({"board":[]})", "missing field \"op\""},
        BadCase{"OpNotAString", R"({"op":7})", "field \"op\" must be a string"},
        BadCase{"UnknownOp", R"({"op":"fly"})", "unknown op \"fly\""},
        BadCase{"MissingBoard", R"({"op":"pair"})", "missing field \"board\""},
        BadCase{"BoardNotAnArray", R"({"op":"pair","board":{}})", "array of rows"},
        BadCase{"BoardRowNotAnArray", R"({"op":"pair","board":[[0,0],3]})",
                "board row 1 is not an array"},
        BadCase{"BoardNotRectangular", R"({"op":"pair","board":[[0,0,0],[0,0],[0,0,0]]})",
                "not rectangular"},
        BadCase{"BoardTooSmall", R"({"op":"pair","board":[[0],[0]]})",
                "board is 2 x 1, smaller than 2 x 2"},
        BadCase{"BoardEmpty", R"({"op":"pair","board":[]})", "smaller than 2 x 2"},
        BadCase{"BoardValueNotAnInteger", R"({"op":"pair","board":)" + Board(3, 3, "1.5") + "}",
                "board value at [1,1] is not an integer"},
        BadCase{"BoardValueAbove30",
                R"({"op":"pair","board":[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,31,0],[0,0,0,0,0]]})",
                "board value 31 at [2,3] is outside 0 to 30"},
        BadCase{"BoardValueNegative", R"({"op":"pair","board":)" + Board(3, 3, "-1") + "}",
                "board value -1 at [1,1] is outside 0 to 30"},
        BadCase{"BoardValueHuge",
                R"({"op":"pair","board":)" + Board(3, 3, "18446744073709551615") + "}",
                "outside 0 to 30"},
        BadCase{"CardOnTheBorder", R"({"op":"pair","board":[[0,0,0],[0,0,0],[0,4,0]]})",
                "board has a card on its border at [2,1]"},
        BadCase{"CellOutsideTheBoard",
                R"({"op":"path","a":[1,1],"b":[9,9],"board":)" + Board(7, 12) + "}",
                "cell [9,9] is outside the 7 x 12 board"},
        BadCase{"CellNegative",
                R"({"op":"path","a":[-1,1],"b":[1,1],"board":)" + Board(7, 12) + "}",
                "cell [-1,1] is outside"},
        BadCase{"CellMissing", R"({"op":"path","a":[1,1],"board":)" + kNeighbours + "}",
                "missing field \"b\""},
        BadCase{"CellNotAPair", kPath + kNeighbours + R"(,"b":[1]})", "field \"b\" must be a cell"},
        BadCase{"CellNotIntegers", kPath + kNeighbours + R"(,"b":[1,"2"]})",
                "field \"b\" must be a cell"},
        BadCase{"CellBeyond32Bits", kPath + kNeighbours + R"(,"b":[1,2147483648]})",
                "field \"b\" must be a cell"},
        BadCase{"StrategyZero",
                R"({"op":"shift","strategy":0,"a":[1,1],"b":[1,2],"board":)" + kNeighbours + "}",
                "strategy 0 is outside 1 to 9"},
        BadCase{"StrategyTen",
                R"({"op":"shift","strategy":10,"a":[1,1],"b":[1,2],"board":)" + kNeighbours + "}",
                "strategy 10 is outside 1 to 9"},
        BadCase{"StrategyNotAnInteger",
                R"({"op":"shift","strategy":"2","a":[1,1],"b":[1,2],"board":)" + kNeighbours + "}",
                "field \"strategy\" must be an integer"},
        BadCase{"ShiftOnTheBorder", kShift + R"(,"a":[1,1],"b":[0,1]})",
                "cell [0,1] is on the border"},
        BadCase{"ShiftOnTheSameCell", kShift + R"(,"a":[1,1],"b":[1,1]})", "the same cell [1,1]"},
        BadCase{
            "ShiftOnAnEmptyCell",
            R"({"op":"shift","strategy":2,"a":[1,1],"b":[1,2],"board":)" + Board(4, 4, "3") + "}",
            "cell [1,2] is empty"},
        BadCase{"ShiftOutsideTheBoard", kShift + R"(,"a":[1,1],"b":[4,1]})",
                "cell [4,1] is outside the 4 x 4 board"},
        BadCase{"CreateRowsTooFew", R"({"op":"create","rows":1,"cols":12,"seed":1})",
                "rows 1 is outside 2 to 1000"},
        BadCase{"CreateColsTooMany", R"({"op":"create","rows":7,"cols":1001,"seed":1})",
                "cols 1001 is outside 2 to 1000"},
        BadCase{"CreateTooManyCards", R"({"op":"create","rows":18,"cols":18,"seed":1})",
                "256 inner cells, more than 240"},
        BadCase{"CreateSeedMissing", R"({"op":"create","rows":7,"cols":12})",
                "missing field \"seed\""},
        BadCase{"CreateSeedNotAnInteger", R"({"op":"create","rows":7,"cols":12,"seed":1.0})",
                "field \"seed\" must be a 64-bit integer"},
        BadCase{"CreateSeedBeyond64Bits",
                R"({"op":"create","rows":7,"cols":12,"seed":18446744073709551616})",
                "field \"seed\" must be a 64-bit integer"},
        BadCase{"ReshuffleSeedMistyped",
                R"({"op":"reshuffle","seed":"1","board":)" + kNeighbours + "}",
                "field \"seed\" must be a 64-bit integer"},
        BadCase{"LevelNegative", R"({"op":"strategy","level":-1})", "level -1 must be 0 or more"},
        BadCase{"LevelBeyond32Bits", R"({"op":"strategy","level":2147483648})",
                "outside the 32-bit integer range"},
        BadCase{"LevelAFloat", R"({"op":"strategy","level":2.5})",
                "field \"level\" must be an integer"},
        BadCase{"SolveLevelZero", R"({"op":"solve","level":0,"board":)" + kCrossed + "}",
                "level 0 must be 1 or more"},
        BadCase{"SolveLevelMissing", R"({"op":"solve","board":)" + kCrossed + "}",
                "missing field \"level\""},
        BadCase{"SolveBoardMissing", R"({"op":"solve","level":2})", "missing field \"board\""},
        BadCase{"SolveBudgetZero",
                R"({"op":"solve","level":2,"budget":0,"board":)" + kCrossed + "}",
                "field \"budget\" must be an integer from 1 to 10000000"},
        BadCase{"SolveBudgetTooLarge",
                R"({"op":"solve","level":2,"budget":10000001,"board":)" + kCrossed + "}",
                "from 1 to 10000000"},
        BadCase{"SolveBudgetAString",
                R"({"op":"solve","level":2,"budget":"9","board":)" + kCrossed + "}",
                "from 1 to 10000000"},
        BadCase{"SolveBoardTooLarge", R"({"op":"solve","level":2,"board":)" + Board(101, 100) + "}",
                "board has 10100 cells, more than 10000"},
        BadCase{"SolveTooManyCards",
                R"({"op":"solve","level":2,"board":)" + FullBoard(18, 18) + "}",
                "board has 256 cards, more than 240"},
        BadCase{"SolveTooManyOfAPicture",
                R"({"op":"solve","level":2,"board":)" + FullBoard(5, 5) + "}",
                "board has 9 cards of 1, more than 8"},
        BadCase{"CellIdColsZero", R"({"op":"cellid","cell":[1,1],"cols":0})",
                "cols 0 must be 1 or more"},
        BadCase{"CellColsNegative", R"({"op":"cell","id":5,"cols":-3})",
                "cols -3 must be 1 or more"},
        BadCase{"CellIdOverflows", R"({"op":"cellid","cell":[2147483647,0],"cols":2})",
                "does not fit a 32-bit integer"},
        BadCase{"CellIdRowBelowTheRange", R"({"op":"cellid","cell":[-2147483648,0],"cols":1})",
                "does not fit a 32-bit integer"},
        BadCase{"CellIdOverflowsOnTheWay",
                R"({"op":"cellid","cell":[1073741826,-2147483648],"cols":2})",
                "does not fit a 32-bit integer"},
        BadCase{"CellRowOverflows", R"({"op":"cell","id":2147483647,"cols":1})",
                "does not fit a 32-bit integer"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

/// `count` items separated by commas, item i written by `item(i)`.
std::string JoinedItems(int count, const std::function<std::string(int)>& item) {
    // Items are asked for in order, from 0 to count - 1. A count of zero or less gives an empty
    // string.
    std::string joined;
    for (int i = 0; i < count; ++i) {
        // The comma goes before every item but the first, so none trails at the end, where JSON
        // does not allow one. The parentheses keep the choice apart from the addition.
        joined += (i == 0 ? "" : ",") + item(i);
    }
    return joined;
}

// Hundreds of thousands of objects side by side once took the parser minutes.
TEST(RulesRequest, AnswersLinesOfManyObjectsInFull) {
    // Large enough for a cost that grows with the square of the count to show, yet well under the
    // limit of 1,010,000 values, so these lines are parsed rather than refused for their size.
    constexpr int kObjects = 320'000;
    const std::string objects = JoinedItems(kObjects, [](int) { return "{}"; });
    // The names run from k0 to k319999 and are all different, so the object really grows to that
    // many fields instead of one being overwritten again and again.
    const std::string fields =
        JoinedItems(kObjects, [](int i) { return "\"k" + std::to_string(i) + "\":{}"; });
    // The same objects are tried in three places: as the whole document, inside one ignored field,
    // and as ignored fields of the request itself. Here the answer must blame the outer array, not
    // the number of values.
    EXPECT_EQ(RulesRequest::Answer("[" + objects + "]"),
              R"({"error":"request is not a JSON object"})");
    EXPECT_EQ(RulesRequest::Answer(R"({"op":"strategy","level":2,"x":[)" + objects + "]}"),
              R"({"strategy":2})");
    // The needed fields come first, so the answer is right only if the many that follow neither
    // replace nor hide them.
    EXPECT_EQ(RulesRequest::Answer(R"({"op":"strategy","level":2,)" + fields + "}"),
              R"({"strategy":2})");
}

TEST(RulesRequest, SurvivesADeeplyNestedDocument) {
    // Code that calls itself once per level, whether to read the document or to free it, would
    // need 200,000 nested calls and could exhaust the stack. The brackets are balanced and the
    // field is ignored, so the request still gets its normal answer.
    const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_EQ(RulesRequest::Answer(R"({"op":"strategy","level":2,"x":)" + nested + "}"),
              R"({"strategy":2})");
    // Deeper still and never closed, so the parser has to give up with all the levels open.
    const std::string unclosed = std::string(300'000, '[');
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. The exact message is left open: only an error answer is required.
    EXPECT_EQ(RulesRequest::Answer(unclosed).rfind(R"({"error":)", 0), 0u);
}

}  // namespace
