// Playing a game screen with the keys alone, through the built binary.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "GameScreenRun.h"
#include "Screenshot.h"
#include "settings/IntArrayEncoding.h"

namespace {

using nlohmann::json;

constexpr int kRows = 7;  // border included
constexpr int kCols = 12;
constexpr int kFirstKey = 20;      // a continued game's board is laid out by then
constexpr int kTicksPerPair = 24;  // the removal takes 18

/// A full board whose inner rows are twins side by side: (r, 1)-(r, 2), (r, 3)-(r, 4), ...
/// Any order of those pairs clears it, so a fixed script can play it whole.
std::vector<int32_t> TwinRowsBoard() {
    std::vector<int32_t> cells(kRows * kCols, 0);
    int type = 1;
    for (int r = 1; r < kRows - 1; ++r) {
        for (int c = 1; c < kCols - 1; c += 2) {
            cells[r * kCols + c] = cells[r * kCols + c + 1] = type;
            type = type % 25 + 1;
        }
    }
    return cells;
}

/// The script and the frames of its direction keys.
struct KeyScript {
    std::string text;
    std::set<int> moves;

    void Key(int frame, const std::string& name) {
        text += "frame " + std::to_string(frame) + " key " + name + "\n";
        if (name != "confirm") {
            moves.insert(frame);
        }
    }
};

/// Walks the cursor along each row, joining each pair as Confirm, Right, Confirm, then goes up
/// a row and back to its first column. The first key only shows the cursor on (1, 1).
KeyScript ClearWithKeys(const TempFolder& folder) {
    KeyScript script;
    script.Key(kFirstKey, "right");
    script.text += ShootAt(folder, kFirstKey);
    int frame = kFirstKey + 1;
    for (int r = 1; r < kRows - 1; ++r) {
        for (int c = 1; c < kCols - 1; c += 2) {
            script.Key(frame, "confirm");
            script.Key(frame + 1, "right");
            script.Key(frame + 2, "confirm");
            if (c + 2 < kCols - 1) {
                script.Key(frame + 3, "right");
            } else if (r + 1 < kRows - 1) {
                script.Key(frame + 3, "up");
                for (int step = 0; step < kCols - 3; ++step) {
                    script.Key(frame + 4 + step, "left");
                }
            }
            frame += kTicksPerPair;
        }
    }
    return script;
}

TEST(PairlineKeyboard, AWholeLevelIsClearedWithKeysAloneAndTheCursorMovesInTheKeysTick) {
    TempFolder folder;
    json stored = StoredGameOf("LeisureModeScene");
    stored["ints"]["LEVEL0"] = 1;
    stored["strings"]["MATRIX0"] = IntArrayEncoding::Encode(TwinRowsBoard());
    WriteStoredPrefs(folder, stored);
    const KeyScript script = ClearWithKeys(folder);
    const int pairs = (kRows - 2) * (kCols - 2) / 2;
    const int end = kFirstKey + 1 + pairs * kTicksPerPair + 60;
    const GameScreenRun run =
        PlayScreen(folder, script.text, end, {"--scene", "LeisureModeScene", "--continue"});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;

    const std::vector<json> joined = run.Named("pair");
    ASSERT_EQ(static_cast<int>(joined.size()), pairs);
    EXPECT_EQ(joined.back().at("board"), json(kRows, json(kCols, 0))) << "the board is cleared";
    const std::vector<json> boards = run.Named("board");
    ASSERT_FALSE(boards.empty());
    EXPECT_EQ(boards.back().at("level"), 2) << "the next level starts";

    // Every direction key moved (or showed) the cursor in its own tick, and nothing else did.
    std::set<int> cursorFrames;
    for (const json& cursor : run.Named("cursor")) {
        cursorFrames.insert(cursor.at("frame").get<int>());
    }
    EXPECT_EQ(cursorFrames, script.moves);

    // That tick's picture already shows the outline around cell (1, 1).
    const Screenshot shot(folder, kFirstKey);
    ASSERT_TRUE(shot.Loaded());
    const BoardLayout layout = BoardLayout::Of(boards[0]);
    const Screenshot::Rgba edge = shot.At(layout.X(1.5f), layout.Y(1.0f));
    EXPECT_GT(edge.r, 200);
    EXPECT_GT(edge.g, 170);
    EXPECT_LT(edge.b, 80) << "the cursor's yellow edge";
}

std::vector<std::string> FocusNames(const GameScreenRun& run) {
    std::vector<std::string> names;
    for (const json& focus : run.Named("focus")) {
        names.push_back(focus.at("name"));
    }
    return names;
}

TEST(PairlineKeyboard, TheFocusMovesThroughThePausePopupAndEnterPressesTheFocusedButton) {
    TempFolder folder;
    // P opens the popup; the first Tab shows the focus on the top button (the close cross),
    // the next two step on in reading order and Shift+Tab steps back to Continue.
    const std::string script =
        "frame 15 key pause\n"
        "frame 20 key next\nframe 21 key next\nframe 22 key right\nframe 23 key previous\n"
        "frame 30 key confirm\n";
    const GameScreenRun run = PlayScreen(folder, script, 40, {"--scene", "LeisureModeScene"});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_TRUE(run.Has("frame", {{"frame", 15}, {"name", "PausePopup"}, {"action", "shown"}}));
    EXPECT_EQ(FocusNames(run),
              (std::vector<std::string>{"PausePopup.OnCloseButtonClicked", "PausePopup.Continue",
                                        "PausePopup.ResetGame", "PausePopup.Continue", ""}));
    EXPECT_TRUE(run.Has("pause", {{"frame", 30}, {"isPause", false}})) << "Continue resumed";
    EXPECT_TRUE(run.Named("cursor").empty()) << "the keys went to the popup, not the board";
}

TEST(PairlineKeyboard, TheGameScreensShortcutsActAsItsButtons) {
    struct Shortcut {
        std::string key;
        std::string event;  // what the button's action traces
        nlohmann::json fields;
    };
    const Shortcut shortcuts[] = {
        {"hint", "hint", json::object()},
        {"shuffle", "reshuffle", json::object()},
        {"time", "counts", {{"time", 2}}},
        {"pause", "frame", {{"name", "PausePopup"}, {"action", "shown"}}},
    };
    for (const Shortcut& shortcut : shortcuts) {
        TempFolder folder;
        const GameScreenRun run = PlayScreen(folder, "frame 15 key " + shortcut.key + "\n", 20);
        ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
        json fields = shortcut.fields;
        fields["frame"] = 15;
        EXPECT_TRUE(run.Has(shortcut.event, fields)) << shortcut.key;
    }
}

}  // namespace
