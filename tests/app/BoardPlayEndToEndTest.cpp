// Playing the board of the Time mode through the built binary: pairs, hints, shuffles, the
// rewarded videos and extra time, as a player sees them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameScreenRun.h"

namespace {

using nlohmann::json;

/// The first board of seed 5 (the same in every run) and where its cells are drawn.
struct FirstBoard {
    json board;
    float x0, y0, dx, dy;

    /// The window pixel of a point of cell (row, col), in cell units from its centre.
    int X(float col) const { return static_cast<int>(x0 + col * dx); }
    int Y(float row) const { return static_cast<int>(y0 + row * dy); }
};

FirstBoard BoardOfSeedFive() {
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder, "", 10);
    const std::vector<json> boards = run.Named("board");
    if (boards.empty()) {
        ADD_FAILURE() << "no board was laid out: " << run.run.errors;
        return {};
    }
    const json& layout = boards[0];
    return {layout.at("board"), layout.at("cell0")[0], layout.at("cell0")[1], layout.at("step")[0],
            layout.at("step")[1]};
}

std::string TapCell(int frame, int row, int col) {
    return "frame " + std::to_string(frame) + " cell " + std::to_string(row) + " " +
           std::to_string(col) + "\n";
}

std::string Press(int frame, const std::string& button) {
    return "frame " + std::to_string(frame) + " press " + button + "\n";
}

/// A scripted screenshot into the folder; the name is the frame's.
std::string Shoot(const TempFolder& folder, int frame) {
    return "frame " + std::to_string(frame) + " screenshot " +
           (folder.Path() / (std::to_string(frame) + ".png")).string() + "\n";
}

/// A screenshot read back as 8-bit RGBA.
class BoardShot {
  public:
    BoardShot(const TempFolder& folder, int frame) {
        const std::string file = (folder.Path() / (std::to_string(frame) + ".png")).string();
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded != nullptr) {
            surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }
    bool Loaded() const { return surface != nullptr; }

    struct Rgba {
        uint8_t r, g, b, a;
    };
    Rgba At(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint8_t* pixel = row + x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    bool IsRed(int x, int y) const {
        const Rgba pixel = At(x, y);
        return pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
    }
    /// Pixels of the rectangle [x0, x1) x [y0, y1) whose colour differs from `other`'s.
    int DifferencesIn(const BoardShot& other, int x0, int y0, int x1, int y1) const {
        int differ = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgba a = At(x, y), b = other.At(x, y);
                differ += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
            }
        }
        return differ;
    }
    /// The same within the cell's rectangle (its whole step around its centre).
    int DifferencesInCell(const BoardShot& other, const FirstBoard& board, int row, int col) const {
        const int top = std::min(board.Y(row - 0.5f), board.Y(row + 0.5f));
        const int bottom = std::max(board.Y(row - 0.5f), board.Y(row + 0.5f));
        return DifferencesIn(other, board.X(col - 0.5f), top, board.X(col + 0.5f), bottom);
    }

  private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface;
};

/// The rectangle of a button the run showed last, as traced.
json LastRectOf(const GameScreenRun& run, const std::string& name) {
    json rect;
    for (const json& buttons : run.Named("buttons")) {
        for (const json& item : buttons.at("items")) {
            if (item.at("name") == name) {
                rect = item.at("rect");
            }
        }
    }
    return rect;
}

class PairlineBoardPlay : public testing::Test {
  protected:
    static void SetUpTestSuite() { first = new FirstBoard(BoardOfSeedFive()); }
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

    static FirstBoard* first;
    std::optional<CellPair> twins;
};

FirstBoard* PairlineBoardPlay::first = nullptr;

TEST_F(PairlineBoardPlay, TwoTappedTwinsShowARedLineOverBothCardsBeforeTheyGo) {
    TempFolder folder;
    const GameScreenRun run =
        PlayScreen(folder,
                   Shoot(folder, 19) + TapCell(20, twins->row, twins->col) +
                       TapCell(22, twins->otherRow, twins->otherCol) + Shoot(folder, 22),
                   30);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    ASSERT_EQ(run.Named("pair").size(), 1u);
    const BoardShot before(folder, 19), during(folder, 22);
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
    const GameScreenRun run =
        PlayScreen(folder,
                   TapCell(20, other->first, other->second) + TapCell(22, twins->row, twins->col) +
                       TapCell(24, twins->otherRow, twins->otherCol),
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
    const GameScreenRun paused = PlayScreen(probe, Press(10, "GameScene.OnPauseClick"), 12);
    const json rect = LastRectOf(paused, "PausePopup.Continue");
    ASSERT_FALSE(rect.is_null()) << "no Continue button shown";
    const float x = (rect[0].get<float>() + rect[2].get<float>()) / 2;
    const float y = (rect[1].get<float>() + rect[3].get<float>()) / 2;
    const int col = static_cast<int>(std::lround((x - first->x0) / first->dx));
    const int row = static_cast<int>(std::lround((y - first->y0) / first->dy));
    ASSERT_NE(first->board[row][col], 0) << "no card under Continue";

    TempFolder folder;
    const GameScreenRun run =
        PlayScreen(folder,
                   Press(10, "GameScene.OnPauseClick") + Press(30, "PausePopup.Continue") +
                       TapCell(40, row, col),
                   50);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_TRUE(run.Has("pause", {{"frame", 30}, {"isPause", false}}));
    const std::vector<json> selects = run.Named("select");
    ASSERT_EQ(selects.size(), 1u) << "only the tap after Continue chooses the card";
    EXPECT_EQ(selects[0].at("frame"), 40);
}

TEST_F(PairlineBoardPlay, HintMarkersBlinkUntilTheirPairIsJoined) {
    TempFolder probe;
    const GameScreenRun hinted = PlayScreen(probe, Press(10, "MapUI.SearchPair"), 12);
    ASSERT_EQ(hinted.Named("hint").size(), 1u) << hinted.run.errors;
    const json hint = hinted.Named("hint")[0];
    const int row = hint.at("a")[0], col = hint.at("a")[1];

    // Half-way through the fade (0.1 s) and at its end (0.2 s); then after the pair.
    TempFolder folder;
    const GameScreenRun run =
        PlayScreen(folder,
                   Press(10, "MapUI.SearchPair") + Shoot(folder, 16) + Shoot(folder, 22) +
                       TapCell(30, row, col) + TapCell(32, hint.at("b")[0], hint.at("b")[1]) +
                       Shoot(folder, 60) + Shoot(folder, 66),
                   70);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    ASSERT_EQ(run.Named("pair").size(), 1u);
    const BoardShot half(folder, 16), faded(folder, 22), after(folder, 60), later(folder, 66);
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
            script += Press(10 + 5 * press, "MapUI.Shuffe");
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

// The video plays five seconds (300 ticks); its close button sits at the top right.
constexpr const char* kCloseVideo = " 1081 35\n";
constexpr int kWatchFrom = 80;

struct VideoCase {
    const char* name;
    int closeAt;
    const char* ads;
    /// Reshuffles after the offer's Yes: the video's reward.
    size_t paidShuffles;
};

class PairlineShuffleVideo : public PairlineShuffleOffer,
                             public testing::WithParamInterface<VideoCase> {};

TEST_P(PairlineShuffleVideo, OnlyAWatchedVideoPaysAShuffle) {
    const VideoCase video = GetParam();
    const std::string close = std::to_string(video.closeAt);
    TempFolder folder;
    const GameScreenRun run =
        PlayScreen(folder,
                   UseAllShuffles() + Press(kWatchFrom, "YesNoPopup.Yes") + "frame " + close +
                       " down" + kCloseVideo + "frame " + close + " up" + kCloseVideo,
                   video.closeAt + 10, {"--ads", video.ads});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    size_t paid = 0;
    for (const json& reshuffle : run.Named("reshuffle")) {
        paid += reshuffle.at("frame") > kWatchFrom ? 1 : 0;
    }
    EXPECT_EQ(paid, video.paidShuffles);
    EXPECT_EQ(run.Named("counts").back().at("shuffe"), 0) << "a paid shuffle uses no count";
}

INSTANTIATE_TEST_SUITE_P(WatchedClosedOrNone, PairlineShuffleVideo,
                         testing::Values(VideoCase{"WatchedToTheEnd", kWatchFrom + 310, "sim", 1},
                                         VideoCase{"ClosedAfterOneSecond", kWatchFrom + 60, "sim",
                                                   0},
                                         VideoCase{"NoVideoLoaded", kWatchFrom + 310, "fail", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same popup with another message between its title bar and its buttons.
TEST_F(PairlineShuffleOffer, WithoutALoadedVideoTheOfferSaysSoInItsMessage) {
    TempFolder sim, fail;
    const GameScreenRun offered =
        PlayScreen(sim, UseAllShuffles() + Shoot(sim, kOffered + 1), kOffered + 2);
    const GameScreenRun failed = PlayScreen(fail, UseAllShuffles() + Shoot(fail, kOffered + 1),
                                            kOffered + 2, {"--ads", "fail"});
    ASSERT_EQ(failed.run.exitCode, 0) << failed.run.errors;
    const json yes = LastRectOf(failed, "YesNoPopup.Yes");
    const json no = LastRectOf(failed, "YesNoPopup.No");
    const json close = LastRectOf(failed, "YesNoPopup.OnCloseButtonClicked");
    ASSERT_FALSE(yes.is_null() || no.is_null() || close.is_null()) << "no yes/no popup";
    EXPECT_EQ(LastRectOf(offered, "YesNoPopup.Yes"), yes);
    const BoardShot watch(sim, kOffered + 1), none(fail, kOffered + 1);
    ASSERT_TRUE(watch.Loaded() && none.Loaded());
    const int left = yes[0], right = no[2];
    EXPECT_EQ(none.DifferencesIn(watch, left, close[1], right, close[3]), 0) << "the title bar";
    EXPECT_GT(none.DifferencesIn(watch, left, close[3], right, yes[1]), 0) << "the message";
}

TEST_F(PairlineBoardPlay, ExtraTimeStopsAtTheMatchTime) {
    // Time at Normal: 135 s, three extra times of 30 s.
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder, Press(130, "MapUI.addTime"), 140);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_TRUE(run.Has("counts", {{"frame", 130}, {"time", 2}}));
    EXPECT_TRUE(run.Has("label", {{"name", "countdownText"}, {"text", "02:13"}}));
    EXPECT_TRUE(run.Has("label", {{"frame", 130}, {"name", "countdownText"}, {"text", "02:15"}}))
        << "back to the match time, not 30 s past it";
}

}  // namespace
