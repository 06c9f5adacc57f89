// The nine shift strategies: the worked examples, the factory, and every strategy against a
// small model of the slides on random boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BoardText.h"
#include "TestBoards.h"
#include "board/BottomStrategy.h"
#include "board/GameStrategy.h"
#include "board/LeftAndRightStrategy.h"
#include "board/LeftStrategy.h"
#include "board/NormalStrategy.h"
#include "board/RightStrategy.h"
#include "board/StrategyFactory.h"
#include "board/TopAndBottomStrategy.h"
#include "board/TopStrategy.h"
#include "board/XCenterStrategy.h"
#include "board/YCenterStrategy.h"

namespace {

using boardtest::BoardToText;
using boardtest::PictureOf;

/// Where the cards of one part of a line pack: towards its lowest or its highest position.
enum class Sink { None, Low, High };

/// The slides as the rules state them, written without the library: a line is one part, or
/// two halves when `upper` is set; in a part that loses cards the remaining cells, empty ones
/// included, keep their order and pack against the part's sink end.
struct SlideRule {
    GameStrategy strategy;
    const char* name;
    bool vertical;  ///< lines are columns (positions are rows), else rows
    Sink lower;     ///< the whole line, or its lower half; None: nothing slides
    Sink upper;     ///< the upper half of a split line; None: the line is not split
};

const SlideRule kRules[] = {
    {GameStrategy::Normal, "Normal", true, Sink::None, Sink::None},
    {GameStrategy::Bottom, "Bottom", true, Sink::Low, Sink::None},
    {GameStrategy::Top, "Top", true, Sink::High, Sink::None},
    {GameStrategy::Left, "Left", false, Sink::Low, Sink::None},
    {GameStrategy::Right, "Right", false, Sink::High, Sink::None},
    {GameStrategy::LeftAndRight, "LeftAndRight", false, Sink::Low, Sink::High},
    {GameStrategy::TopAndBottom, "TopAndBottom", true, Sink::Low, Sink::High},
    {GameStrategy::XCenter, "XCenter", false, Sink::High, Sink::Low},
    {GameStrategy::YCenter, "YCenter", true, Sink::High, Sink::Low},
};

const SlideRule& RuleOf(GameStrategy strategy) {
    return *std::find_if(std::begin(kRules), std::end(kRules),
                         [&](const SlideRule& rule) { return rule.strategy == strategy; });
}

struct Part {
    int low;
    int high;
    Sink sink;
};

/// The parts of a line whose inner positions run from 1 to `inner`.
std::vector<Part> PartsOf(const SlideRule& rule, int inner) {
    if (rule.lower == Sink::None) {
        return {};
    }
    if (rule.upper == Sink::None) {
        return {{1, inner, rule.lower}};
    }
    const int half = inner / 2;
    return {{1, half, rule.lower}, {half + 1, inner, rule.upper}};
}

Cell At(const SlideRule& rule, int line, int position) {
    return rule.vertical ? Cell(position, line) : Cell(line, position);
}

bool SameCell(const Cell& x, const Cell& y) {
    return x.row == y.row && x.col == y.col;
}

/// The board the rule makes when the cards at a and b are removed.
Matrix Slide(const Matrix& before, const SlideRule& rule, const Cell& a, const Cell& b) {
    Matrix after = before;
    after[a] = 0;
    after[b] = 0;
    const int inner = (rule.vertical ? before.Rows() : before.Cols()) - 2;
    for (const Cell& card : {a, b}) {
        const int line = rule.vertical ? card.col : card.row;
        for (const Part& part : PartsOf(rule, inner)) {
            std::vector<int> fromSink;
            for (int p = part.low; p <= part.high; ++p) {
                fromSink.push_back(p);
            }
            if (part.sink == Sink::High) {
                std::reverse(fromSink.begin(), fromSink.end());
            }
            std::vector<int32_t> kept;
            for (const int p : fromSink) {
                if (!SameCell(At(rule, line, p), a) && !SameCell(At(rule, line, p), b)) {
                    kept.push_back(before[At(rule, line, p)]);
                }
            }
            kept.resize(fromSink.size(), 0);
            for (size_t i = 0; i < fromSink.size(); ++i) {
                after[At(rule, line, fromSink[i])] = kept[i];
            }
        }
    }
    return after;
}

std::vector<int32_t> SortedCards(const std::vector<int32_t>& values) {
    std::vector<int32_t> cards;
    std::copy_if(values.begin(), values.end(), std::back_inserter(cards),
                 [](int32_t v) { return v != 0; });
    std::sort(cards.begin(), cards.end());
    return cards;
}

/// The cards of one part of a line, sorted, leaving out the cells in `skip`.
std::vector<int32_t> PartCards(const Matrix& m, const SlideRule& rule, int line, const Part& part,
                               const std::vector<Cell>& skip = {}) {
    std::vector<int32_t> values;
    for (int p = part.low; p <= part.high; ++p) {
        const Cell cell = At(rule, line, p);
        if (std::none_of(skip.begin(), skip.end(),
                         [&](const Cell& s) { return SameCell(s, cell); })) {
            values.push_back(m[cell]);
        }
    }
    return SortedCards(values);
}

/// The first broken promise of a strategy's DoPair, or an empty text: the border stays empty,
/// the two cards leave the board and no other card does, only the lines of the removed cards
/// change (only the two cells for Normal), and no card leaves its line or its half.
std::string SlideFault(const Matrix& before, const Matrix& after, const SlideRule& rule,
                       const Cell& a, const Cell& b) {
    std::vector<int32_t> all;
    std::vector<int32_t> allAfter;
    for (int r = 0; r < before.Rows(); ++r) {
        for (int c = 0; c < before.Cols(); ++c) {
            const bool border =
                r == 0 || c == 0 || r == before.Rows() - 1 || c == before.Cols() - 1;
            if (border && after(r, c) != 0) {
                return "border cell (" + std::to_string(r) + "," + std::to_string(c) + ") filled";
            }
            const bool removed = SameCell(Cell(r, c), a) || SameCell(Cell(r, c), b);
            if (!removed) {
                all.push_back(before(r, c));
            }
            allAfter.push_back(after(r, c));
            const bool onRemovedLine =
                rule.lower != Sink::None &&
                (rule.vertical ? (c == a.col || c == b.col) : (r == a.row || r == b.row));
            if (!removed && !onRemovedLine && before(r, c) != after(r, c)) {
                return "(" + std::to_string(r) + "," + std::to_string(c) +
                       ") changed outside the removed cards' lines";
            }
        }
    }
    if (SortedCards(all) != SortedCards(allAfter)) {
        return "the cards left are not the cards before minus the pair";
    }
    const int inner = (rule.vertical ? before.Rows() : before.Cols()) - 2;
    for (const Cell& card : {a, b}) {
        const int line = rule.vertical ? card.col : card.row;
        for (const Part& part : PartsOf(rule, inner)) {
            if (PartCards(before, rule, line, part, {a, b}) != PartCards(after, rule, line, part)) {
                return "a card crossed into or out of positions " + std::to_string(part.low) +
                       " to " + std::to_string(part.high) + " of line " + std::to_string(line);
            }
        }
    }
    return {};
}

struct LineCase {
    const char* name;
    GameStrategy strategy;
    /// The line's inner cells from position 1: rows upwards, or columns rightwards.
    const char* before;
    /// The pair's positions in the line; with only one, the partner is in a copy of the line.
    std::vector<int> removed;
    const char* after;
};

/// The line of a worked example on a Normal board, and the copy that holds a lone card's partner.
int ExampleLine(const SlideRule& rule) {
    return rule.vertical ? 3 : 2;
}
int CopyLine(const SlideRule& rule) {
    return rule.vertical ? 8 : 4;
}

/// A Normal board holding `text` in the example line and, if asked, in the copy line.
Matrix BoardWithLine(const SlideRule& rule, const char* text, bool withCopy) {
    Matrix m(7, 12);
    for (int i = 0; text[i] != '\0'; ++i) {
        m[At(rule, ExampleLine(rule), i + 1)] = PictureOf(text[i]);
        if (withCopy) {
            m[At(rule, CopyLine(rule), i + 1)] = PictureOf(text[i]);
        }
    }
    return m;
}

TEST(ShiftStrategy, WorkedExamplesInBothArgumentOrders) {
    using enum GameStrategy;
    const LineCase cases[] = {
        {"Bottom, worked example", Bottom, "CXBXA", {2, 4}, "CBA.."},
        {"Bottom moves gaps too", Bottom, "AXB.C", {2}, "AB.C."},
        {"Top, worked example", Top, "AXBXC", {2, 4}, "..ABC"},
        {"Left", Left, "AXBCDEFGXH", {2, 9}, "ABCDEFGH.."},
        {"Right", Right, "ABXCDEFXGH", {3, 8}, "..ABCDEFGH"},
        {"LeftAndRight, worked example", LeftAndRight, "AXBCXFGHIJ", {2, 5}, "ABC..FGHIJ"},
        {"LeftAndRight, half - 2 and half", LeftAndRight, "ABXDXFGHIJ", {3, 5}, "ABD..FGHIJ"},
        {"LeftAndRight, both halves", LeftAndRight, "AXBCDEFGXH", {2, 9}, "ABCD..EFGH"},
        {"TopAndBottom, row 3 is upper", TopAndBottom, "ABXDE", {3}, "AB.DE"},
        {"TopAndBottom, row 5", TopAndBottom, "ABCDX", {5}, "AB.CD"},
        {"TopAndBottom, row 2 is lower", TopAndBottom, "AXCDE", {2}, "A.CDE"},
        {"TopAndBottom, both upper", TopAndBottom, "ABXCX", {3, 5}, "AB..C"},
        {"XCenter, both halves", XCenter, "AXBCDEFXGH", {2, 8}, ".ABCDEFGH."},
        {"XCenter, both right", XCenter, "ABCDEXFGXH", {6, 9}, "ABCDEFGH.."},
        {"YCenter, both halves", YCenter, "XABXC", {1, 4}, ".ABC."},
        {"YCenter, both upper", YCenter, "ABXCX", {3, 5}, "ABC.."},
        {"Normal only empties the two cells", Normal, "AXBXC", {2, 4}, "A.B.C"},
    };
    for (const LineCase& c : cases) {
        const SlideRule& rule = RuleOf(c.strategy);
        const bool withCopy = c.removed.size() == 1;
        const Cell first = At(rule, ExampleLine(rule), c.removed.front());
        const Cell second = withCopy ? At(rule, CopyLine(rule), c.removed.front())
                                     : At(rule, ExampleLine(rule), c.removed.back());
        const Matrix before = BoardWithLine(rule, c.before, withCopy);
        const Matrix expected = BoardWithLine(rule, c.after, withCopy);
        const std::unique_ptr<IGameStrategy> strategy = StrategyFactory::CreateInstance(c.strategy);
        ASSERT_NE(strategy, nullptr) << c.name;
        for (const bool swapped : {false, true}) {
            Matrix m = before;
            strategy->DoPair(m, swapped ? second : first, swapped ? first : second);
            EXPECT_EQ(m, expected) << c.name << (swapped ? ", arguments swapped" : "") << "\n"
                                   << BoardToText(m);
        }
    }
}

/// A random pair of equal cards on m, half the time on one line when the board has one there;
/// nothing when no two cards are equal.
std::optional<std::pair<Cell, Cell>> RandomPair(const Matrix& m, std::mt19937& rng) {
    std::vector<Cell> cards;
    for (int r = 1; r <= m.Rows() - 2; ++r) {
        for (int c = 1; c <= m.Cols() - 2; ++c) {
            if (m(r, c) != 0) {
                cards.emplace_back(r, c);
            }
        }
    }
    std::shuffle(cards.begin(), cards.end(), rng);
    const bool preferLine = std::bernoulli_distribution(0.5)(rng);
    for (const bool lineOnly : {preferLine, false}) {
        for (const Cell& a : cards) {
            for (const Cell& b : cards) {
                const bool oneLine = a.row == b.row || a.col == b.col;
                if (!SameCell(a, b) && m[a] == m[b] && (oneLine || !lineOnly)) {
                    return std::pair{a, b};
                }
            }
        }
    }
    return std::nullopt;
}

TEST(ShiftStrategy, EveryStrategyMatchesTheModelOverWholeGames) {
    int moves = 0;
    for (const SlideRule& rule : kRules) {
        const std::unique_ptr<IGameStrategy> strategy =
            StrategyFactory::CreateInstance(rule.strategy);
        ASSERT_NE(strategy, nullptr) << rule.name;
        for (const auto& [rows, cols] : {std::pair{7, 12}, std::pair{10, 18}}) {
            for (uint64_t seed = 1; seed <= 4; ++seed) {
                // Start full or with pairs already gone, then remove pairs until none is left.
                Matrix m = boardtest::GameBoard(rows, cols, seed, seed % 2 == 0 ? 10 : 0);
                std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
                for (int move = 0;; ++move) {
                    const std::optional<std::pair<Cell, Cell>> pair = RandomPair(m, rng);
                    if (!pair) {
                        break;
                    }
                    const auto& [a, b] = *pair;
                    const Matrix before = m;
                    strategy->DoPair(m, a, b);
                    const auto where = [&] {
                        return std::string(rule.name) + ", " + std::to_string(rows) + "x" +
                               std::to_string(cols) + " board of seed " + std::to_string(seed) +
                               ", move " + std::to_string(move) + ": " + a.ToString() + " and " +
                               b.ToString() + "\nbefore\n" + BoardToText(before) + "after\n" +
                               BoardToText(m);
                    };
                    ASSERT_EQ(SlideFault(before, m, rule, a, b), "") << where();
                    ASSERT_EQ(m, Slide(before, rule, a, b))
                        << where() << "model\n"
                        << BoardToText(Slide(before, rule, a, b));
                    ++moves;
                }
            }
        }
    }
    EXPECT_GT(moves, 2000);
}

template <class Expected>
bool Makes(GameStrategy value) {
    const std::unique_ptr<IGameStrategy> made = StrategyFactory::CreateInstance(value);
    return dynamic_cast<const Expected*>(made.get()) != nullptr;
}

TEST(StrategyFactory, OneClassPerValueAndNothingOutsideOneToNine) {
    EXPECT_TRUE(Makes<NormalStrategy>(GameStrategy::Normal));
    EXPECT_TRUE(Makes<BottomStrategy>(GameStrategy::Bottom));
    EXPECT_TRUE(Makes<TopStrategy>(GameStrategy::Top));
    EXPECT_TRUE(Makes<LeftStrategy>(GameStrategy::Left));
    EXPECT_TRUE(Makes<RightStrategy>(GameStrategy::Right));
    EXPECT_TRUE(Makes<LeftAndRightStrategy>(GameStrategy::LeftAndRight));
    EXPECT_TRUE(Makes<TopAndBottomStrategy>(GameStrategy::TopAndBottom));
    EXPECT_TRUE(Makes<XCenterStrategy>(GameStrategy::XCenter));
    EXPECT_TRUE(Makes<YCenterStrategy>(GameStrategy::YCenter));
    for (const int value : {0, 10, -1}) {
        EXPECT_EQ(StrategyFactory::CreateInstance(static_cast<GameStrategy>(value)), nullptr)
            << "value " << value;
    }
}

}  // namespace
