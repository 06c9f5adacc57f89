// The comfort choices of the settings panel, through the built binary: what each one changes
// on screen, that none changes the game's timings, and that each is remembered.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameScreenRun.h"
#include "Screenshot.h"

namespace {

using nlohmann::json;

std::string ComfortLine(int frame, const std::string& command) {
    return "frame " + std::to_string(frame) + " " + command + "\n";
}

/// Stored preferences with the privacy statement accepted and the given choices on.
json ComfortPrefs(const std::vector<std::string>& on) {
    json ints = {{"PrivacyStatement", 1}};
    for (const std::string& key : on) {
        ints[key] = 1;
    }
    return {{"ints", ints}};
}

GameScreenRun ComfortHome(const TempFolder& folder, const std::vector<std::string>& on,
                          const std::string& script, int frames) {
    WriteStoredPrefs(folder, ComfortPrefs(on));
    return PlayLaunch(folder, script, frames);
}

GameScreenRun ComfortGame(const TempFolder& folder, const std::vector<std::string>& on,
                          const std::string& script, int frames) {
    WriteStoredPrefs(folder, ComfortPrefs(on));
    return PlayScreen(folder, script, frames);
}

json ComfortStoredInts(const TempFolder& folder) {
    return json::parse(folder.Read("data/prefs.json")).at("ints");
}

int ComfortChannelDistance(Screenshot::Rgba a, Screenshot::Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Pixels of [x0, x1) x [y0, y1) for which `test` holds.
int ComfortCount(const Screenshot& shot, int x0, int y0, int x1, int y1,
                 const std::function<bool(Screenshot::Rgba)>& test) {
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, shot.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, shot.Width()); ++x) {
            count += test(shot.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

/// Pixels of the rectangle that differ clearly between the two shots: the buttons' rounded
/// edges are drawn a shade apart from one frame to another.
int ComfortClearDifferences(const Screenshot& shot, const Screenshot& other, int x0, int y0, int x1,
                            int y1) {
    int differ = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, shot.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, shot.Width()); ++x) {
            differ += ComfortChannelDistance(shot.At(x, y), other.At(x, y)) > 40 ? 1 : 0;
        }
    }
    return differ;
}

/// Whether `midway` lies part of the way from `from` to `to` in every channel.
bool ComfortIsBlend(Screenshot::Rgba from, Screenshot::Rgba midway, Screenshot::Rgba to) {
    constexpr int kSlack = 16;
    const auto between = [](int a, int m, int b) {
        return m >= std::min(a, b) - kSlack && m <= std::max(a, b) + kSlack;
    };
    return between(from.r, midway.r, to.r) && between(from.g, midway.g, to.g) &&
           between(from.b, midway.b, to.b) && ComfortChannelDistance(from, midway) > 30 &&
           ComfortChannelDistance(midway, to) > 30;
}

bool ComfortIsDark(Screenshot::Rgba pixel) {
    return pixel.r < 50 && pixel.g < 50 && pixel.b < 50;
}

bool ComfortIsWhite(Screenshot::Rgba pixel) {
    return pixel.r > 230 && pixel.g > 230 && pixel.b > 230;
}

constexpr const char* kReducedMotion = "ReducedMotion";
constexpr const char* kHighContrast = "HighContrast";
constexpr const char* kLargerText = "LargerText";

// A pair on the first board of seed 5 and a hint, the same in every run.
class PairlineComfort : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        TempFolder probe;
        const GameScreenRun run = PlayScreen(probe, "", 10);
        const std::vector<json> boards = run.Named("board");
        ASSERT_FALSE(boards.empty()) << run.run.errors;
        layout = new BoardLayout(BoardLayout::Of(boards[0]));
    }
    static void TearDownTestSuite() {
        delete layout;
        layout = nullptr;
    }
    void SetUp() override {
        twins = NeighbouringTwins(layout->board);
        ASSERT_TRUE(twins) << "seed 5 has no neighbouring twins: pick another seed";
    }
    /// The twins chosen at 20 and joined at 22, with screenshots of the given ticks.
    std::string PairScript(const TempFolder& folder, const std::vector<int>& shots) const {
        std::string before, after;
        for (const int frame : shots) {
            (frame < 20 ? before : after) += ShootAt(folder, frame);
        }
        return before + ComfortLine(20, Cell(twins->row, twins->col)) +
               ComfortLine(22, Cell(twins->otherRow, twins->otherCol)) + after;
    }
    static std::string Cell(int row, int col) {
        return "cell " + std::to_string(row) + " " + std::to_string(col);
    }

    static BoardLayout* layout;
    std::optional<CellPair> twins;
};

BoardLayout* PairlineComfort::layout = nullptr;

// Half-way through the removal (0.05 s of line, then 0.2 s) each pixel of a fading card lies
// between the card and what is left once it is gone; a turning card shows other parts of
// itself there. Both are gone at the same tick, and the game does all it does at the same ticks.
TEST_F(PairlineComfort, ReducedMotionFadesThePairAwayInsteadOfTurningItOnTheSameTicks) {
    TempFolder plainFolder, reducedFolder;
    const GameScreenRun plain =
        ComfortGame(plainFolder, {}, PairScript(plainFolder, {19, 31, 45}), 60);
    const GameScreenRun reduced =
        ComfortGame(reducedFolder, {kReducedMotion}, PairScript(reducedFolder, {19, 31, 45}), 60);
    ASSERT_EQ(plain.run.exitCode, 0) << plain.run.errors;
    ASSERT_EQ(reduced.run.exitCode, 0) << reduced.run.errors;
    ASSERT_EQ(plain.Named("pair").size(), 1u);
    EXPECT_EQ(plain.events, reduced.events) << "the timings changed";

    const auto blendedPoints = [&](const TempFolder& folder) {
        const Screenshot before(folder, 19), midway(folder, 31), gone(folder, 45);
        EXPECT_TRUE(before.Loaded() && midway.Loaded() && gone.Loaded()) << IMG_GetError();
        int blended = 0;
        // Off the line, which runs through the centres at mid-height.
        for (const float dc : {-0.3f, 0.0f, 0.3f}) {
            for (const float dr : {-0.3f, 0.3f}) {
                const int x = layout->X(twins->col + dc), y = layout->Y(twins->row + dr);
                blended += ComfortIsBlend(before.At(x, y), midway.At(x, y), gone.At(x, y)) ? 1 : 0;
            }
        }
        return blended;
    };
    EXPECT_EQ(blendedPoints(reducedFolder), 6) << "the card does not fade";
    EXPECT_LT(blendedPoints(plainFolder), 6) << "the quarter turn looks like a fade";
}

// A pair, a hint and the pause popup opened and closed: with every choice on, the game does
// the same things at the same ticks.
TEST_F(PairlineComfort, NoChoiceChangesWhatTheGameDoesOrWhen) {
    const std::string played = ComfortLine(40, "press MapUI.SearchPair") +
                               ComfortLine(60, "press GameScene.OnPauseClick") +
                               ComfortLine(90, "press PausePopup.Continue");
    TempFolder plainFolder, comfortFolder;
    const GameScreenRun plain =
        ComfortGame(plainFolder, {}, PairScript(plainFolder, {}) + played, 130);
    const GameScreenRun comfort =
        ComfortGame(comfortFolder, {kReducedMotion, kHighContrast, kLargerText},
                    PairScript(comfortFolder, {}) + played, 130);
    ASSERT_EQ(plain.run.exitCode, 0) << plain.run.errors;
    ASSERT_EQ(comfort.run.exitCode, 0) << comfort.run.errors;
    ASSERT_EQ(plain.Named("pair").size(), 1u);
    ASSERT_EQ(plain.Named("hint").size(), 1u);
    ASSERT_TRUE(plain.Has("frame", {{"name", "PausePopup"}, {"action", "dismissed"}}));
    EXPECT_EQ(plain.events, comfort.events);
}

TEST_F(PairlineComfort, ReducedMotionShowsTheHintMarkersSteadily) {
    TempFolder probe;
    const GameScreenRun hinted = PlayScreen(probe, ComfortLine(10, "press MapUI.SearchPair"), 12);
    ASSERT_EQ(hinted.Named("hint").size(), 1u) << hinted.run.errors;
    const int row = hinted.Named("hint")[0].at("a")[0], col = hinted.Named("hint")[0].at("a")[1];

    TempFolder folder;
    const GameScreenRun run =
        ComfortGame(folder, {kReducedMotion},
                    ShootAt(folder, 9) + ComfortLine(10, "press MapUI.SearchPair") +
                        ShootAt(folder, 16) + ShootAt(folder, 22),
                    24);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    const Screenshot before(folder, 9), half(folder, 16), end(folder, 22);
    ASSERT_TRUE(before.Loaded() && half.Loaded() && end.Loaded()) << IMG_GetError();
    EXPECT_GT(before.DifferencesInCell(half, *layout, row, col), 0) << "no marker shown";
    EXPECT_EQ(half.DifferencesInCell(end, *layout, row, col), 0) << "the marker blinks";
}

// The chosen card's frame turns into a thick dark outline, drawn over its neighbours.
TEST_F(PairlineComfort, HighContrastOutlinesTheChosenCardThickAndDark) {
    TempFolder plainFolder, contrastFolder;
    const std::string plainScript = ComfortLine(20, Cell(twins->row, twins->col));
    const GameScreenRun plain =
        ComfortGame(plainFolder, {}, plainScript + ShootAt(plainFolder, 21), 22);
    const GameScreenRun contrast =
        ComfortGame(contrastFolder, {kHighContrast}, plainScript + ShootAt(contrastFolder, 21), 22);
    ASSERT_EQ(plain.run.exitCode, 0) << plain.run.errors;
    ASSERT_EQ(contrast.run.exitCode, 0) << contrast.run.errors;
    const Screenshot plainShot(plainFolder, 21), contrastShot(contrastFolder, 21);
    ASSERT_TRUE(plainShot.Loaded() && contrastShot.Loaded()) << IMG_GetError();
    const auto darkAroundTheCard = [&](const Screenshot& shot) {
        // dy is negative: the row above is lower on the screen.
        return ComfortCount(shot, layout->X(twins->col - 0.65f), layout->Y(twins->row + 0.65f),
                            layout->X(twins->col + 0.65f), layout->Y(twins->row - 0.65f),
                            ComfortIsDark);
    };
    const int perimeter = static_cast<int>(2 * (layout->dx - layout->dy));
    EXPECT_LT(darkAroundTheCard(plainShot), perimeter / 4);
    EXPECT_GT(darkAroundTheCard(contrastShot), perimeter * 3) << "no thick dark outline";
}

// The cursor, shown at (1, 1) by the first key and moved to (2, 2), is outlined thick and dark
// instead of in its thin yellow.
TEST_F(PairlineComfort, HighContrastOutlinesTheCursorThickAndDark) {
    const std::string keys = "frame 20 key right\nframe 21 key right\nframe 22 key up\n";
    const auto darkAroundTheCursor = [&](const std::vector<std::string>& on) {
        TempFolder folder;
        const GameScreenRun run = ComfortGame(folder, on, keys + ShootAt(folder, 23), 24);
        EXPECT_EQ(run.run.exitCode, 0) << run.run.errors;
        EXPECT_TRUE(run.Has("cursor", {{"frame", 22}, {"cell", {2, 2}}}))
            << "the cursor did not move";
        const Screenshot shot(folder, 23);
        if (!shot.Loaded()) {
            ADD_FAILURE() << IMG_GetError();
            return 0;
        }
        // dy is negative: the row above is lower on the screen.
        return ComfortCount(shot, layout->X(2 - 0.65f), layout->Y(2 + 0.65f), layout->X(2 + 0.65f),
                            layout->Y(2 - 0.65f), ComfortIsDark);
    };
    const int perimeter = static_cast<int>(2 * (layout->dx - layout->dy));
    EXPECT_LT(darkAroundTheCursor({}), perimeter / 4);
    EXPECT_GT(darkAroundTheCursor({kHighContrast}), perimeter * 3) << "no thick dark outline";
}

// Across the line between the twins: red over more pixels, with white on both sides.
TEST_F(PairlineComfort, HighContrastDrawsTheLineWiderWithAWhiteEdge) {
    struct Across {
        int red = 0;
        bool whiteAbove = false, whiteBelow = false;
    };
    const auto across = [&](const std::vector<std::string>& on) {
        TempFolder folder;
        const GameScreenRun run = ComfortGame(folder, on, PairScript(folder, {22}), 23);
        EXPECT_EQ(run.run.exitCode, 0) << run.run.errors;
        const Screenshot shot(folder, 22);
        Across found;
        if (!shot.Loaded()) {
            ADD_FAILURE() << IMG_GetError();
            return found;
        }
        const int x = layout->X(twins->col + 0.5f), y = layout->Y(twins->row);
        int top = y, bottom = y;
        while (shot.IsRed(x, top - 1)) {
            --top;
        }
        while (shot.IsRed(x, bottom + 1)) {
            ++bottom;
        }
        found.red = shot.IsRed(x, y) ? bottom - top + 1 : 0;
        found.whiteAbove = ComfortIsWhite(shot.At(x, top - 2));
        found.whiteBelow = ComfortIsWhite(shot.At(x, bottom + 2));
        return found;
    };
    const Across plain = across({}), contrast = across({kHighContrast});
    ASSERT_GT(plain.red, 0) << "no line";
    EXPECT_GE(contrast.red, plain.red * 3 / 2) << "not wider";
    EXPECT_TRUE(contrast.whiteAbove && contrast.whiteBelow) << "no white edge";
}

// A caption of the settings panel is drawn larger, still inside its box, which ends 130
// pixels left of its switch's centre and is 440 wide.
TEST(PairlineComfortDialogs, LargerTextDrawsTheCaptionsLargerInsideTheirBoxes) {
    struct Extent {
        int left = 0, right = 0, centre = 0;
    };
    const auto captionOf = [](const std::vector<std::string>& on) {
        TempFolder folder;
        const GameScreenRun run = ComfortHome(
            folder, on, ComfortLine(5, "press HomeScene.OnSettingClick") + ShootAt(folder, 50), 51);
        EXPECT_EQ(run.run.exitCode, 0) << run.run.errors;
        const json rect = run.LastButtonRect("ComfortSwitch.Toggle:ReducedMotion");
        const Screenshot shot(folder, 50);
        Extent extent;
        if (rect.is_null() || !shot.Loaded()) {
            ADD_FAILURE() << "no switch or no screenshot";
            return extent;
        }
        extent.centre = (rect[0].get<int>() + rect[2].get<int>()) / 2;
        const int y0 = rect[1], y1 = rect[3];
        // The caption's dark ink, column by column, left of the switch.
        extent.left = extent.centre;
        extent.right = 0;
        for (int x = extent.centre - 590; x < rect[0].get<int>(); ++x) {
            const bool ink = ComfortCount(shot, x, y0, x + 1, y1, [](Screenshot::Rgba pixel) {
                                 return std::abs(pixel.r - 31) < 20 &&
                                        std::abs(pixel.g - 41) < 20 && std::abs(pixel.b - 66) < 20;
                             }) > 0;
            if (ink) {
                extent.left = std::min(extent.left, x);
                extent.right = std::max(extent.right, x);
            }
        }
        return extent;
    };
    const Extent plain = captionOf({}), larger = captionOf({kLargerText});
    const int plainWidth = plain.right - plain.left, largerWidth = larger.right - larger.left;
    ASSERT_GT(plainWidth, 0) << "no caption found";
    EXPECT_GE(largerWidth, plainWidth * 6 / 5) << "not larger";
    EXPECT_GE(larger.left, larger.centre - 570) << "out of its box";
    EXPECT_LE(larger.right, larger.centre - 130) << "out of its box";
}

// Each switch flips its own key; a restart reads the choices back and shows them.
TEST(PairlineComfortDialogs, TheComfortSwitchesAreStoredAndReadBackAfterARestart) {
    TempFolder folder;
    const std::string open = ComfortLine(5, "press HomeScene.OnSettingClick");
    const GameScreenRun first = ComfortHome(
        folder, {},
        open + ShootAt(folder, 39) + ComfortLine(40, "press ComfortSwitch.Toggle:ReducedMotion") +
            ComfortLine(42, "press ComfortSwitch.Toggle:HighContrast") +
            ComfortLine(44, "press ComfortSwitch.Toggle:LargerText"),
        50);
    ASSERT_EQ(first.run.exitCode, 0) << first.run.errors;
    for (const char* key : {kReducedMotion, kHighContrast, kLargerText}) {
        EXPECT_EQ(ComfortStoredInts(folder).value(key, -1), 1) << key;
    }

    // The restart's shots go to a folder of their own, the first run's being kept.
    TempFolder shots;
    const std::string second = open + ShootAt(shots, 39) +
                               ComfortLine(40, "press ComfortSwitch.Toggle:LargerText") +
                               ShootAt(shots, 45);
    const GameScreenRun restarted = PlayLaunch(folder, second, 50);
    ASSERT_EQ(restarted.run.exitCode, 0) << restarted.run.errors;
    EXPECT_EQ(ComfortStoredInts(folder).at(kReducedMotion), 1);
    EXPECT_EQ(ComfortStoredInts(folder).at(kHighContrast), 1);
    EXPECT_EQ(ComfortStoredInts(folder).at(kLargerText), 0);

    // The switch shows "On" after the restart; pressed, it shows "Off" as a fresh one did,
    // at the usual text size at once.
    const json rect = restarted.LastButtonRect("ComfortSwitch.Toggle:LargerText");
    ASSERT_FALSE(rect.is_null());
    const Screenshot freshOff(folder, 39), storedOn(shots, 39), pressedOff(shots, 45);
    ASSERT_TRUE(freshOff.Loaded() && storedOn.Loaded() && pressedOff.Loaded()) << IMG_GetError();
    const int x0 = rect[0], y0 = rect[1], x1 = rect[2], y1 = rect[3];
    EXPECT_GT(ComfortClearDifferences(storedOn, freshOff, x0, y0, x1, y1), 0)
        << "shows Off after a restart";
    EXPECT_EQ(ComfortClearDifferences(pressedOff, freshOff, x0, y0, x1, y1), 0);
}

}  // namespace
