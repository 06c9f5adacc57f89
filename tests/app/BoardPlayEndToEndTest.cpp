// Playing the board of the Time mode through the built binary: pairs, hints, shuffles, the
// rewarded videos and extra time, as a player sees them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameScreenRun.h"
#include "Screenshot.h"
#include "board/CoreGame.h"
#include "board/GameStrategy.h"
#include "board/IGameStrategy.h"
#include "board/Matrix.h"
#include "board/StrategyFactory.h"
#include "settings/IntArrayEncoding.h"

namespace {

using nlohmann::json;

/// The first board of seed 5, the same in every run.
BoardLayout BoardOfSeedFive() {
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder, "", 10);
    const std::vector<json> boards = run.Named("board");
    if (boards.empty()) {
        ADD_FAILURE() << "no board was laid out: " << run.run.errors;
        return {};
    }
    return BoardLayout::Of(boards[0]);
}

std::string TapCellAt(int frame, int row, int col) {
    return "frame " + std::to_string(frame) + " cell " + std::to_string(row) + " " +
           std::to_string(col) + "\n";
}

std::string PressAt(int frame, const std::string& button) {
    return "frame " + std::to_string(frame) + " press " + button + "\n";
}

/// A tap on the close button of a full-screen ad (a video plays five seconds, 300 ticks),
/// which sits at the top right of the screen and has no name to press it by.
std::string CloseAdAt(int frame) {
    const std::string at = "frame " + std::to_string(frame);
    return at + " down 1081 35\n" + at + " up 1081 35\n";
}

class PairlineBoardPlay : public testing::Test {
  protected:
    static void SetUpTestSuite() { first = new BoardLayout(BoardOfSeedFive()); }
    static void TearDownTestSuite() {
        delete first;
        first = nullptr;
    }
    void SetUp() override {
        twins = NeighbouringTwins(first->board);
        ASSERT_TRUE(twins) << "seed 5 has no neighbouring twins: pick another seed";
    }
    /// A card of another picture than the twins', on the inner board.
    std::optional<std::pair<int, int>> OtherCard() const {
        const json& board = first->board;
        for (int r = 1; r + 1 < static_cast<int>(board.size()); ++r) {
            for (int c = 1; c + 1 < static_cast<int>(board[r].size()); ++c) {
                if (board[r][c] != 0 && board[r][c] != board[twins->row][twins->col]) {
                    return std::make_pair(r, c);
                }
            }
        }
        return std::nullopt;
    }

    static BoardLayout* first;
    std::optional<CellPair> twins;
};

BoardLayout* PairlineBoardPlay::first = nullptr;

TEST_F(PairlineBoardPlay, TwoTappedTwinsShowARedLineOverBothCardsBeforeTheyGo) {
    TempFolder folder;
    const GameScreenRun run =
        PlayScreen(folder,
                   ShootAt(folder, 19) + TapCellAt(20, twins->row, twins->col) +
                       TapCellAt(22, twins->otherRow, twins->otherCol) + ShootAt(folder, 22),
                   30);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    ASSERT_EQ(run.Named("pair").size(), 1u);
    const Screenshot before(folder, 19), during(folder, 22);
    ASSERT_TRUE(before.Loaded() && during.Loaded()) << IMG_GetError();
    const int y = first->Y(twins->row);
    // The twins lie side by side: the line runs from one centre to the other.
    for (const float col : {twins->col + 0.25f, twins->col + 0.5f, twins->col + 0.75f}) {
        EXPECT_FALSE(before.IsRed(first->X(col), y)) << "red before the pair at column " << col;
        EXPECT_TRUE(during.IsRed(first->X(col), y)) << "no line at column " << col;
    }
    EXPECT_FALSE(during.IsRed(first->X(twins->col + 0.5f), first->Y(twins->row + 0.3f)))
        << "the line should be thin";
}

TEST_F(PairlineBoardPlay, AFailedPairMovesTheChoiceToTheSecondCard) {
    const std::optional<std::pair<int, int>> other = OtherCard();
    ASSERT_TRUE(other);
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder,
                                         TapCellAt(20, other->first, other->second) +
                                             TapCellAt(22, twins->row, twins->col) +
                                             TapCellAt(24, twins->otherRow, twins->otherCol),
                                         40);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    const std::vector<json> pairs = run.Named("pair");
    ASSERT_EQ(pairs.size(), 1u) << "the twins after a failed first choice";
    EXPECT_EQ(pairs[0].at("frame"), 24);
    EXPECT_EQ(pairs[0].at("a"), (json{twins->row, twins->col}));
    EXPECT_EQ(pairs[0].at("b"), (json{twins->otherRow, twins->otherCol}));
}

// The popup's button lies over a card: its tap resumes the game and must end there.
TEST_F(PairlineBoardPlay, ContinueOverACardResumesWithoutChoosingIt) {
    TempFolder probe;
    const GameScreenRun paused = PlayScreen(probe, PressAt(10, "GameScene.OnPauseClick"), 12);
    const json rect = paused.LastButtonRect("PausePopup.Continue");
    ASSERT_FALSE(rect.is_null()) << "no Continue button shown";
    const float x = (rect[0].get<float>() + rect[2].get<float>()) / 2;
    const float y = (rect[1].get<float>() + rect[3].get<float>()) / 2;
    const int col = static_cast<int>(std::lround((x - first->x0) / first->dx));
    const int row = static_cast<int>(std::lround((y - first->y0) / first->dy));
    ASSERT_NE(first->board[row][col], 0) << "no card under Continue";

    TempFolder folder;
    const GameScreenRun run =
        PlayScreen(folder,
                   PressAt(10, "GameScene.OnPauseClick") + PressAt(30, "PausePopup.Continue") +
                       TapCellAt(40, row, col),
                   50);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_TRUE(run.Has("pause", {{"frame", 30}, {"isPause", false}}));
    const std::vector<json> selects = run.Named("select");
    ASSERT_EQ(selects.size(), 1u) << "only the tap after Continue chooses the card";
    EXPECT_EQ(selects[0].at("frame"), 40);
}

TEST_F(PairlineBoardPlay, HintMarkersBlinkUntilTheirPairIsJoined) {
    TempFolder probe;
    const GameScreenRun hinted = PlayScreen(probe, PressAt(10, "MapUI.SearchPair"), 12);
    ASSERT_EQ(hinted.Named("hint").size(), 1u) << hinted.run.errors;
    const json hint = hinted.Named("hint")[0];
    const int row = hint.at("a")[0], col = hint.at("a")[1];

    // Half-way through the fade (0.1 s) and at its end (0.2 s); then after the pair.
    TempFolder folder;
    const GameScreenRun run =
        PlayScreen(folder,
                   PressAt(10, "MapUI.SearchPair") + ShootAt(folder, 16) + ShootAt(folder, 22) +
                       TapCellAt(30, row, col) + TapCellAt(32, hint.at("b")[0], hint.at("b")[1]) +
                       ShootAt(folder, 60) + ShootAt(folder, 66),
                   70);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    ASSERT_EQ(run.Named("pair").size(), 1u);
    const Screenshot half(folder, 16), faded(folder, 22), after(folder, 60), later(folder, 66);
    ASSERT_TRUE(half.Loaded() && faded.Loaded() && after.Loaded() && later.Loaded());
    EXPECT_GT(half.DifferencesInCell(faded, *first, row, col), 0) << "the markers do not blink";
    EXPECT_EQ(after.DifferencesInCell(later, *first, row, col), 0) << "still blinking";
}

// Ten shuffles at Normal; the last one opens the offer of a video for one more.
class PairlineShuffleOffer : public PairlineBoardPlay {
  protected:
    static std::string UseAllShuffles() {
        std::string script;
        for (int press = 0; press < 10; ++press) {
            script += PressAt(10 + 5 * press, "MapUI.Shuffe");
        }
        return script;
    }
    static constexpr int kOffered = 55;
};

TEST_F(PairlineShuffleOffer, TheLastShuffleOpensTheOffer) {
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder, UseAllShuffles(), 60);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_EQ(run.Named("reshuffle").size(), 10u);
    EXPECT_TRUE(run.Has("counts", {{"frame", kOffered}, {"shuffe", 0}}));
    EXPECT_TRUE(
        run.Has("frame", {{"frame", kOffered}, {"name", "YesNoPopup"}, {"action", "shown"}}));
    EXPECT_TRUE(run.Has("pause", {{"frame", kOffered}, {"isPause", true}}));
}

constexpr int kVideoWatchedFrom = 80;

struct ShuffleVideoCase {
    const char* name;
    int closeAt;
    const char* ads;
    /// Reshuffles after the offer's Yes: the video's reward.
    size_t paidShuffles;
};

class PairlineShuffleVideo : public PairlineShuffleOffer,
                             public testing::WithParamInterface<ShuffleVideoCase> {};

TEST_P(PairlineShuffleVideo, OnlyAWatchedVideoPaysAShuffle) {
    const ShuffleVideoCase video = GetParam();
    TempFolder folder;
    const GameScreenRun run = PlayScreen(
        folder,
        UseAllShuffles() + PressAt(kVideoWatchedFrom, "YesNoPopup.Yes") + CloseAdAt(video.closeAt),
        video.closeAt + 10, {"--ads", video.ads});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    size_t paid = 0;
    for (const json& reshuffle : run.Named("reshuffle")) {
        paid += reshuffle.at("frame") > kVideoWatchedFrom ? 1 : 0;
    }
    EXPECT_EQ(paid, video.paidShuffles);
    EXPECT_EQ(run.Named("counts").back().at("shuffe"), 0) << "a paid shuffle uses no count";
}

INSTANTIATE_TEST_SUITE_P(
    WatchedClosedOrNone, PairlineShuffleVideo,
    testing::Values(ShuffleVideoCase{"WatchedToTheEnd", kVideoWatchedFrom + 310, "sim", 1},
                    ShuffleVideoCase{"ClosedAfterOneSecond", kVideoWatchedFrom + 60, "sim", 0},
                    ShuffleVideoCase{"NoVideoLoaded", kVideoWatchedFrom + 310, "fail", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The same popup with another message between its title bar and its buttons.
TEST_F(PairlineShuffleOffer, WithoutALoadedVideoTheOfferSaysSoInItsMessage) {
    TempFolder sim, fail;
    const GameScreenRun offered =
        PlayScreen(sim, UseAllShuffles() + ShootAt(sim, kOffered + 1), kOffered + 2);
    const GameScreenRun failed = PlayScreen(fail, UseAllShuffles() + ShootAt(fail, kOffered + 1),
                                            kOffered + 2, {"--ads", "fail"});
    ASSERT_EQ(failed.run.exitCode, 0) << failed.run.errors;
    const json yes = failed.LastButtonRect("YesNoPopup.Yes");
    const json no = failed.LastButtonRect("YesNoPopup.No");
    const json close = failed.LastButtonRect("YesNoPopup.OnCloseButtonClicked");
    ASSERT_FALSE(yes.is_null() || no.is_null() || close.is_null()) << "no yes/no popup";
    EXPECT_EQ(offered.LastButtonRect("YesNoPopup.Yes"), yes);
    const Screenshot watch(sim, kOffered + 1), none(fail, kOffered + 1);
    ASSERT_TRUE(watch.Loaded() && none.Loaded());
    const int left = yes[0], right = no[2];
    EXPECT_EQ(none.DifferencesIn(watch, left, close[1], right, close[3]), 0) << "the title bar";
    EXPECT_GT(none.DifferencesIn(watch, left, close[3], right, yes[1]), 0) << "the message";
}

TEST_F(PairlineBoardPlay, ExtraTimeStopsAtTheMatchTime) {
    // Time at Normal: 135 s, three extra times of 30 s.
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder, PressAt(130, "MapUI.addTime"), 140);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_TRUE(run.Has("counts", {{"frame", 130}, {"time", 2}}));
    EXPECT_TRUE(run.Has("label", {{"name", "countdownText"}, {"text", "02:13"}}));
    EXPECT_TRUE(run.Has("label", {{"frame", 130}, {"name", "countdownText"}, {"text", "02:15"}}))
        << "back to the match time, not 30 s past it";
}

// Every level shifts the cards its own way, up to level 9. Each level is a run that continues
// the stored first game of seed 5 at that level, cleared by taps planned with the rules.
class PairlineShiftKinds : public testing::Test {
  protected:
    static constexpr int kTicksPerPair = 24;  // the removal takes 18
    static constexpr int kLastLevel = 9;
    /// The board of a continued game is laid out by then.
    static constexpr int kFirstTap = 20;

    static Matrix MatrixOf(const json& rows) {
        Matrix board(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
        for (int r = 0; r < board.Rows(); ++r) {
            for (int c = 0; c < board.Cols(); ++c) {
                board(r, c) = rows[r][c];
            }
        }
        return board;
    }
    static Cell CellOf(const json& pair) { return Cell(pair[0], pair[1]); }

    using Pairs = std::vector<std::pair<Cell, Cell>>;

    /// The cells of a board in row-major order, to remember it by.
    static std::vector<int32_t> ValuesOf(const Matrix& board) {
        std::vector<int32_t> values;
        for (int r = 0; r < board.Rows(); ++r) {
            for (int c = 0; c < board.Cols(); ++c) {
                values.push_back(board(r, c));
            }
        }
        return values;
    }

    /// What a search for a clearing order has tried: boards known not to clear, and how
    /// many more boards it may try: a board not cleared within it gives way to another deal
    /// of its cards.
    struct Search {
        std::set<std::vector<int32_t>> stuck;
        int budget = 2000;
    };

    /// Pairs that empty the board under the rules' shifts: a depth-first search over every
    /// joinable pair, as the game's own first pair can lead to a stuck board (whose
    /// reshuffle is drawn from the seed). Nothing once the budget is spent.
    static std::optional<Pairs> Clearing(const Matrix& board, const IGameStrategy& rules,
                                         Search& search) {
        if (board == Matrix(board.Rows(), board.Cols())) {
            return Pairs{};
        }
        if (--search.budget < 0 || search.stuck.contains(ValuesOf(board))) {
            return std::nullopt;
        }
        std::vector<Cell> cards;
        for (int r = 1; r + 1 < board.Rows(); ++r) {
            for (int c = 1; c + 1 < board.Cols(); ++c) {
                if (board(r, c) != 0) {
                    cards.emplace_back(r, c);
                }
            }
        }
        for (size_t i = 0; i < cards.size(); ++i) {
            for (size_t j = i + 1; j < cards.size(); ++j) {
                if (board[cards[i]] != board[cards[j]] ||
                    CoreGame::GetWayBetweenTwoCell(board, cards[i], cards[j]).empty()) {
                    continue;
                }
                Matrix next = board;
                rules.DoPair(next, cards[i], cards[j]);
                if (std::optional<Pairs> rest = Clearing(next, rules, search)) {
                    rest->insert(rest->begin(), {cards[i], cards[j]});
                    return rest;
                }
            }
        }
        search.stuck.insert(ValuesOf(board));
        return std::nullopt;
    }

    /// Taps from `frame` on that clear the board; the frame after the last removal, or none
    /// when no way to clear it was found.
    static std::optional<int> PlanLevel(const Matrix& board, GameStrategy strategy, int frame,
                                        std::string& script) {
        Search search;
        const std::optional<Pairs> pairs =
            Clearing(board, *StrategyFactory::CreateInstance(strategy), search);
        if (!pairs) {
            return std::nullopt;
        }
        for (const auto& [a, b] : *pairs) {
            script += TapCellAt(frame, a.row, a.col) + TapCellAt(frame + 2, b.row, b.col);
            frame += kTicksPerPair;
        }
        return frame;
    }

    /// The cards of `board` dealt again over its inner cells by the `deal`-th draw of a fixed
    /// generator, for another board of the same cards.
    static Matrix Redealt(const Matrix& board, unsigned deal) {
        std::vector<Cell> inner;
        for (int r = 1; r + 1 < board.Rows(); ++r) {
            for (int c = 1; c + 1 < board.Cols(); ++c) {
                inner.emplace_back(r, c);
            }
        }
        std::mt19937 draw(deal);
        Matrix dealt = board;
        for (size_t i = inner.size(); i > 1; --i) {
            const size_t j = draw() % i;
            std::swap(dealt[inner[i - 1]], dealt[inner[j]]);
        }
        return dealt;
    }

    /// Makes `board` a board of its cards that `strategy` can clear, and adds the taps from
    /// `frame` on that clear it to `script`; the frame after the last removal. The board
    /// itself first, then deals of its cards, as one board may not clear by every rule.
    static std::optional<int> ClearableBoard(Matrix& board, GameStrategy strategy, int frame,
                                             std::string& script) {
        const Matrix cards = board;
        for (unsigned deal = 0; deal < 20; ++deal) {
            board = deal == 0 ? cards : Redealt(cards, deal);
            if (std::optional<int> end = PlanLevel(board, strategy, frame, script)) {
                return end;
            }
        }
        return std::nullopt;
    }

    /// A run that continues the stored first game of seed 5 at `level` with `board`, playing
    /// `script`.
    static GameScreenRun ContinueAtLevel(const TempFolder& folder, int level, const Matrix& board,
                                         const std::string& script, int frames) {
        json stored = StoredGameOf("TimeModeScene");
        stored["ints"]["LEVEL0"] = level;
        stored["strings"]["MATRIX0"] = IntArrayEncoding::Encode(ValuesOf(board));
        WriteStoredPrefs(folder, stored);
        return PlayScreen(folder, script, frames, {"--continue"});
    }

    /// Checks each pair of the run against the rule of the board it was made on, and the
    /// screenshot after the first pair against the board; adds the rules it checked.
    static void CheckPairs(const GameScreenRun& run, const TempFolder& folder,
                           std::set<int>& checked) {
        json before;
        json layout;
        for (const json& line : run.events) {
            if (line.at("event") == "board") {
                layout = line;
            }
            if (line.at("event") == "pair") {
                CheckPair(line, before, layout, folder, checked);
            }
            if (line.contains("board")) {
                before = line;
            }
        }
    }

    static void CheckPair(const json& pair, const json& before, const json& layout,
                          const TempFolder& folder, std::set<int>& checked) {
        const int strategy = layout.at("strategy");
        Matrix expected = MatrixOf(before.at("board"));
        StrategyFactory::CreateInstance(static_cast<GameStrategy>(strategy))
            ->DoPair(expected, CellOf(pair.at("a")), CellOf(pair.at("b")));
        EXPECT_EQ(MatrixOf(pair.at("board")), expected)
            << "strategy " << strategy << " at frame " << pair.at("frame");
        if (!checked.insert(strategy).second) {
            return;
        }
        const Screenshot shot(folder, pair.at("frame").get<int>() + 20);
        ASSERT_TRUE(shot.Loaded()) << "no screenshot after the first pair of " << strategy;
        const BoardLayout drawn = BoardLayout::Of(layout);
        EXPECT_EQ(MisdrawnCells(shot, drawn, pair.at("board")), 0)
            << "the cards after a pair of strategy " << strategy;
        EXPECT_GE(MisdrawnCells(shot, drawn, before.at("board")), 2)
            << "the pair's cards still show";
    }

    /// The script with a screenshot into `folder` at each of `frames`, in frame order.
    static std::string WithShots(const std::string& script, const std::vector<int>& frames,
                                 const TempFolder& folder) {
        std::string merged;
        size_t shot = 0;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            for (; shot < frames.size() && frames[shot] < std::stoi(line.substr(6)); ++shot) {
                merged += ShootAt(folder, frames[shot]);
            }
            merged += line + "\n";
        }
        return merged;
    }

    /// Cells whose picture shows where the board has none, or none where it has one: near a
    /// corner of its cell a card shows its light frame over the dark background.
    static int MisdrawnCells(const Screenshot& shot, const BoardLayout& layout, const json& board) {
        int misdrawn = 0;
        for (int r = 1; r + 1 < static_cast<int>(board.size()); ++r) {
            for (int c = 1; c + 1 < static_cast<int>(board[r].size()); ++c) {
                const Screenshot::Rgba pixel = shot.At(layout.X(c + 0.42f), layout.Y(r + 0.42f));
                const bool drawn = pixel.r + pixel.g + pixel.b > 3 * 150;
                misdrawn += drawn != (board[r][c] != 0) ? 1 : 0;
            }
        }
        return misdrawn;
    }
};

TEST_F(PairlineShiftKinds, EachLevelsPairsShiftAndRedrawTheBoardByItsRule) {
    // The cards of the first board of seed 5, dealt so that each level's rule can clear them.
    const json firstBoard = BoardOfSeedFive().board;
    std::set<int> checked;
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const GameStrategy strategy = GameStrategyForLevel(level);
        Matrix board = MatrixOf(firstBoard);
        std::string script;
        const std::optional<int> end = ClearableBoard(board, strategy, kFirstTap, script);
        ASSERT_TRUE(end) << "found no way to clear a board by strategy "
                         << static_cast<int>(strategy);
        TempFolder folder;
        // After the first removal of the level.
        const int firstPairShot = kFirstTap + 22;
        const GameScreenRun run =
            ContinueAtLevel(folder, level, board, WithShots(script, {firstPairShot}, folder), *end);
        ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
        const std::vector<json> boards = run.Named("board");
        ASSERT_FALSE(boards.empty());
        ASSERT_EQ(boards[0].at("level"), level);
        ASSERT_EQ(boards[0].at("strategy"), static_cast<int>(strategy));
        ASSERT_EQ(MatrixOf(boards[0].at("board")), board) << "not the stored board";
        CheckPairs(run, folder, checked);
    }
    EXPECT_EQ(checked, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
