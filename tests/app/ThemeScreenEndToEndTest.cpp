// The card themes and the popups' dimmed overlay as the player sees them, through the built
// binary: a theme chosen in the chooser re-pictures the cards, a watched video unlocks one for
// good, and the overlay leaves the top popup's panel clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameScreenRun.h"
#include "Screenshot.h"

namespace {

using nlohmann::json;

std::string ThemeLine(int frame, const std::string& command) {
    return "frame " + std::to_string(frame) + " " + command + "\n";
}

/// A drag up the chooser's list from `frame` on, far enough to show its last entries.
std::string ThemeListDraggedAt(int frame) {
    std::string drag = ThemeLine(frame, "down 640 600");
    for (int step = 1; step <= 4; ++step) {
        drag += ThemeLine(frame + step, "move 640 " + std::to_string(600 - 75 * step));
    }
    return drag + ThemeLine(frame + 5, "up 640 300");
}

/// Ticks from opening the chooser to the tap on an entry.
constexpr int kThemeTapAfter = 16;

/// The chooser opened at `frame`, its list dragged if asked, and the entry of theme `id`
/// tapped kThemeTapAfter ticks later.
std::string ThemeChosenAt(int frame, const std::string& id, bool dragged = false) {
    return ThemeLine(frame, "press MapUI.OnChangeTheme") +
           (dragged ? ThemeListDraggedAt(frame + 6) : "") +
           ThemeLine(frame + kThemeTapAfter, "press ThemeItem.OnClick:" + id);
}

/// The cards of the first board whose centre shows the same picture in both screenshots.
std::vector<std::string> ThemeUnchangedCards(const GameScreenRun& run, const Screenshot& before,
                                             const Screenshot& after) {
    const std::vector<json> boards = run.Named("board");
    if (boards.empty()) {
        return {"no board was laid out"};
    }
    const BoardLayout layout = BoardLayout::Of(boards[0]);
    std::vector<std::string> unchanged;
    for (int r = 0; r < static_cast<int>(layout.board.size()); ++r) {
        for (int c = 0; c < static_cast<int>(layout.board[r].size()); ++c) {
            // A few pixels around the centre: one pixel may be clear in both pictures.
            const int top = std::min(layout.Y(r - 0.15f), layout.Y(r + 0.15f));
            const int bottom = std::max(layout.Y(r - 0.15f), layout.Y(r + 0.15f));
            if (layout.board[r][c] != 0 && after.DifferencesIn(before, layout.X(c - 0.15f), top,
                                                               layout.X(c + 0.15f), bottom) == 0) {
                unchanged.push_back(std::to_string(r) + " " + std::to_string(c));
            }
        }
    }
    return unchanged;
}

/// The strip above the screen's buttons: the top bar with the level, clock and score.
int ThemeTopBarBottom(const GameScreenRun& run) {
    const std::vector<json> buttons = run.Named("buttons");
    float top = 1e9f;
    for (const json& item : buttons.at(0).at("items")) {
        top = std::min(top, item.at("rect")[1].get<float>());
    }
    return static_cast<int>(top);
}

/// A data folder of a player who has unlocked `id` earlier; the first theme is current.
void ThemeUnlockedBefore(const TempFolder& folder, const std::string& id) {
    std::filesystem::create_directories(folder.Path() / "data");
    folder.Write("data/prefs.json", json{{"ints", {{id + "unlock", 1}}},
                                         {"floats", json::object()},
                                         {"strings", json::object()}}
                                        .dump());
}

struct UnlockedThemeCase {
    const char* id;
    /// Whether its entry lies below the chooser's first view.
    bool dragged;
};

// At first only the first theme, the current one, is unlocked; the others come from videos.
class PairlineUnlockedTheme : public testing::TestWithParam<UnlockedThemeCase> {};

TEST_P(PairlineUnlockedTheme, ChosenInTheChooserItRepicturesEveryCardButNotTheTopBar) {
    const UnlockedThemeCase theme = GetParam();
    constexpr int kChosen = 10 + kThemeTapAfter;
    TempFolder folder;
    ThemeUnlockedBefore(folder, theme.id);
    const GameScreenRun run = PlayScreen(
        folder,
        ShootAt(folder, 9) + ThemeChosenAt(10, theme.id, theme.dragged) + ShootAt(folder, kChosen),
        kChosen + 4);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_FALSE(run.Has("frame", {{"name", "YesNoPopup"}})) << "an unlocked theme asked again";
    EXPECT_TRUE(run.Has("pause", {{"frame", kChosen}, {"isPause", false}})) << "the chooser stayed";
    EXPECT_TRUE(run.Has(
        "frame", {{"frame", kChosen}, {"name", "ChangeThemePopup"}, {"action", "dismissed"}}))
        << "the chooser closed unseen by the trace";
    const Screenshot before(folder, 9), after(folder, kChosen);
    ASSERT_TRUE(before.Loaded() && after.Loaded());
    EXPECT_EQ(ThemeUnchangedCards(run, before, after), std::vector<std::string>{});
    // The game is paused while the chooser is open: the clock's text and bar stand still.
    EXPECT_EQ(after.DifferencesIn(before, 0, 0, after.Width(), ThemeTopBarBottom(run)), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryThemeButTheFirst, PairlineUnlockedTheme,
                         testing::Values(UnlockedThemeCase{"animals", false},
                                         UnlockedThemeCase{"sea", false},
                                         UnlockedThemeCase{"sky", false},
                                         UnlockedThemeCase{"food", true},
                                         UnlockedThemeCase{"sport", true}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(PairlineLockedTheme, AWatchedVideoUnlocksAndChoosesItForGood) {
    // The video plays five seconds (300 ticks); its close button sits at the top right.
    constexpr int kOffered = 10 + kThemeTapAfter, kYes = kOffered + 4, kClosed = kYes + 310;
    TempFolder folder;
    const GameScreenRun watched = PlayScreen(
        folder,
        ShootAt(folder, 9) + ThemeChosenAt(10, "sea") + ThemeLine(kYes, "press YesNoPopup.Yes") +
            ThemeLine(kClosed, "down 1081 35") + ThemeLine(kClosed, "up 1081 35") +
            ShootAt(folder, kClosed + 10),
        kClosed + 12);
    ASSERT_EQ(watched.run.exitCode, 0) << watched.run.errors;
    ASSERT_TRUE(
        watched.Has("frame", {{"frame", kOffered}, {"name", "YesNoPopup"}, {"action", "shown"}}))
        << "a locked theme is offered for a video";
    EXPECT_TRUE(watched.Has("ad", {{"type", "Rewarded"}, {"action", "reward"}}));
    const Screenshot locked(folder, 9), unlocked(folder, kClosed + 10);
    ASSERT_TRUE(locked.Loaded() && unlocked.Loaded());
    EXPECT_EQ(ThemeUnchangedCards(watched, locked, unlocked), std::vector<std::string>{})
        << "the unlocked theme is not shown";

    // Once more with the same data: back to the first theme, then the entry chooses it again.
    constexpr int kAgain = 30 + kThemeTapAfter;
    const GameScreenRun again = PlayScreen(folder,
                                           ThemeChosenAt(10, "fruit") + ShootAt(folder, 29) +
                                               ThemeChosenAt(30, "sea") + ShootAt(folder, kAgain),
                                           kAgain + 4);
    ASSERT_EQ(again.run.exitCode, 0) << again.run.errors;
    EXPECT_FALSE(again.Has("frame", {{"name", "YesNoPopup"}})) << "offered again after a restart";
    EXPECT_FALSE(again.Has("ad", {{"type", "Rewarded"}}));
    EXPECT_TRUE(again.Has("pause", {{"frame", kAgain}, {"isPause", false}}))
        << "the chooser stayed";
    const Screenshot first(folder, 29), chosen(folder, kAgain);
    ASSERT_TRUE(first.Loaded() && chosen.Loaded());
    EXPECT_EQ(ThemeUnchangedCards(again, first, chosen), std::vector<std::string>{});
}

// The pause popup's panel: 700 x 520, centred in the 1280 x 720 window.
struct ThemePanel {
    int x0 = 290, y0 = 100, x1 = 990, y1 = 620;

    bool Holds(const json& rect) const {
        return rect[0] >= x0 && rect[1] >= y0 && rect[2] <= x1 && rect[3] <= y1;
    }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

int ThemeBrightness(const Screenshot::Rgba& pixel) {
    return pixel.r + pixel.g + pixel.b;
}

TEST(PairlineOverlay, ThePausePopupDimsTheScreenAroundItsPanelButNotThePanel) {
    // The popup also asks for the banner, which the ad network answers by the next tick: the
    // shots wait for it.
    constexpr int kShot = 12;
    TempFolder plainFolder, pausedFolder;
    const GameScreenRun plainRun = PlayScreen(plainFolder, ShootAt(plainFolder, kShot), kShot + 2);
    const GameScreenRun pausedRun = PlayScreen(
        pausedFolder, ThemeLine(10, "press GameScene.OnPauseClick") + ShootAt(pausedFolder, kShot),
        kShot + 2);
    ASSERT_EQ(pausedRun.run.exitCode, 0) << pausedRun.run.errors;
    const Screenshot plain(plainFolder, kShot), paused(pausedFolder, kShot);
    ASSERT_TRUE(plain.Loaded() && paused.Loaded());
    ASSERT_EQ(paused.Width(), 1280);
    ASSERT_EQ(paused.Height(), 720);

    const ThemePanel panel;
    const std::vector<json> buttons = pausedRun.Named("buttons");
    ASSERT_FALSE(buttons.empty());
    int popupButtons = 0;
    for (const json& item : buttons.back().at("items")) {
        EXPECT_TRUE(panel.Holds(item.at("rect"))) << item.at("name") << " outside the panel";
        popupButtons += item.at("name").get<std::string>().starts_with("PausePopup.") ? 1 : 0;
    }
    EXPECT_EQ(popupButtons, 7) << "the pause popup's buttons are not all shown";

    // The banner is a strip over the bottom 8 % of the screen, over everything, as a phone's
    // own banner view is: not the game's overlay.
    const int bannerTop = paused.Height() * 92 / 100;
    int undimmed = 0;
    for (int y = 0; y < bannerTop; ++y) {
        for (int x = 0; x < paused.Width(); ++x) {
            // Black stays black: only what shows light enough can be seen to dim.
            if (!panel.Contains(x, y) && ThemeBrightness(plain.At(x, y)) > 30 &&
                ThemeBrightness(paused.At(x, y)) >= ThemeBrightness(plain.At(x, y))) {
                ++undimmed;
            }
        }
    }
    EXPECT_EQ(undimmed, 0) << "pixels outside the panel not dimmed";

    // Just inside the panel's left, right and bottom edges: the panel's own light colour.
    int offPanel = 0;
    const auto expectPanel = [&](int x, int y) {
        const Screenshot::Rgba pixel = paused.At(x, y);
        offPanel += (pixel.r < 240 || pixel.g < 243 || pixel.b < 248) ? 1 : 0;
    };
    for (int y = panel.y0 + 100; y < panel.y1; ++y) {
        expectPanel(panel.x0, y);
        expectPanel(panel.x1 - 1, y);
    }
    for (int x = panel.x0; x < panel.x1; ++x) {
        expectPanel(x, panel.y1 - 1);
    }
    EXPECT_EQ(offPanel, 0) << "pixels of the panel dimmed or missing";
}

}  // namespace
