// Taps on the cards: the choice, its tint, a joined pair's removal and what it redraws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardViewRig.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "game/GameState.h"
#include "view/DrawingLayers.h"
#include "view/ItemInfo.h"

namespace view_test {
namespace {

// Compares exactly, alpha included, which works because the tint is expected to be set outright
// and not blended.
bool IsWhite(engine::Color c) {
    return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f;
}
// Takes the view's own press colour as the reference, so a changed colour setting does not break
// the tests.
bool IsPressed(engine::Color c, engine::Color press) {
    return c.r == press.r && c.g == press.g && c.b == press.b && c.a == press.a;
}

// Builds the [row, column] pair that the trace uses for cells.
nlohmann::json CellJson(const Cell& cell) {
    return nlohmann::json::array({cell.row, cell.col});
}

// Each test gets a new rig, so the board, trace, sound counts and selection start afresh.
class MapUIPairTest : public ::testing::Test {
  protected:
    BoardViewRig rig;
};

TEST_F(MapUIPairTest, TwoTapsOnTwinsJoinThemAlongTheirPath) {
    // (1, 1) and (1, 4) see each other along row 1; a 5 stands at (2, 2).
    rig.StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{1, 4}, 3}, {{2, 2}, 5}, {{3, 2}, 5}}));
    rig.Tap(Cell(1, 1));
    EXPECT_TRUE(IsPressed(rig.FrameColor(Cell(1, 1)), rig.view->colorPress));
    rig.Tap(Cell(1, 4));

    const auto selects = rig.Events("select");
    ASSERT_EQ(selects.size(), 2u);
    EXPECT_EQ(selects[0]["cell"], CellJson(Cell(1, 1)));
    EXPECT_EQ(selects[1]["cell"], CellJson(Cell(1, 4)));
    const auto pairs = rig.Events("pair");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0]["a"], CellJson(Cell(1, 1)));
    EXPECT_EQ(pairs[0]["b"], CellJson(Cell(1, 4)));
    // A straight connection lists only its two ends, not the empty cells (1, 2) and (1, 3) between
    // them.
    EXPECT_EQ(pairs[0]["path"],
              nlohmann::json::array({CellJson(Cell(1, 1)), CellJson(Cell(1, 4))}));
    // The traced board is the one after the join: the cell that held a 3 is already 0.
    EXPECT_EQ(pairs[0]["board"][1][1], 0);
    EXPECT_EQ(pairs[0]["score"], rig.manager->score);
    EXPECT_GT(rig.manager->score, 0);
    // The state stays at Matching because the removal takes time and has not finished yet.
    EXPECT_EQ(rig.manager->CurrentState(), GameState::Matching);
    EXPECT_EQ(rig.PlayedCount("click"), 2);
    // Both are tinted while they are removed.
    EXPECT_TRUE(IsPressed(rig.FrameColor(Cell(1, 4)), rig.view->colorPress));
}

// A script's "cell R C" lands where the view last laid the board out.
TEST_F(MapUIPairTest, ScriptedCellTapsJoinTheSamePair) {
    rig.StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{1, 4}, 3}, {{2, 2}, 5}, {{3, 2}, 5}}));
    for (const Cell& cell : {Cell(1, 1), Cell(1, 4)}) {
        rig.input.Push(engine::CellTap{cell.row, cell.col});
        // One frame per tap, so the first card is chosen before the second tap is handled.
        rig.driver.RunFrames(1);
    }
    const auto pairs = rig.Events("pair");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0]["a"], CellJson(Cell(1, 1)));
    EXPECT_EQ(pairs[0]["b"], CellJson(Cell(1, 4)));
}

// Two cards that do not match trace no pair. The second becomes the new choice, so the next tap is
// compared with it and not with the first.
TEST_F(MapUIPairTest, AFailedPairMovesTheChoiceToTheNewCard) {
    rig.StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{1, 4}, 3}, {{2, 2}, 5}, {{3, 2}, 5}}));
    rig.Tap(Cell(1, 1));
    rig.Tap(Cell(2, 2));  // another picture

    EXPECT_TRUE(rig.Events("pair").empty());
    // Both selections refer to the same cell here, the state of a single chosen card.
    EXPECT_EQ(rig.view->firstSelectCell, rig.view->secondSelectCell);
    EXPECT_EQ(rig.view->firstSelectCell->row, 2);
    EXPECT_TRUE(IsWhite(rig.FrameColor(Cell(1, 1))));
    EXPECT_TRUE(IsPressed(rig.FrameColor(Cell(2, 2)), rig.view->colorPress));

    rig.Tap(Cell(2, 2));  // the chosen card again: still chosen, still a click
    EXPECT_TRUE(IsPressed(rig.FrameColor(Cell(2, 2)), rig.view->colorPress));
    // Every accepted tap clicks: the first card, the one that did not match, and the chosen one
    // again.
    EXPECT_EQ(rig.PlayedCount("click"), 3);
    EXPECT_EQ(rig.manager->CurrentState(), GameState::EnterLevel);
}

// Three taps that must do nothing come first, and all of them leave the selection null. The fourth
// is made while a pair is being removed and must add neither a selection nor a click.
TEST_F(MapUIPairTest, TapsAreIgnoredWhenPausedOnTheBorderAndDuringARemoval) {
    rig.StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{1, 4}, 3}, {{2, 2}, 5}, {{3, 2}, 5}}));
    rig.manager->isPause = true;
    rig.Tap(Cell(1, 1));
    rig.manager->isPause = false;
    rig.Tap(Cell(0, 3));    // border
    rig.TapAt(5.0f, 5.0f);  // outside the board
    EXPECT_TRUE(rig.Events("select").empty());
    EXPECT_EQ(rig.PlayedCount("click"), 0);
    EXPECT_EQ(rig.view->firstSelectCell, nullptr);

    rig.Tap(Cell(1, 1));
    rig.Tap(Cell(1, 4));
    rig.Tap(Cell(2, 2));  // in Matching
    EXPECT_EQ(rig.Events("select").size(), 2u);
    EXPECT_EQ(rig.PlayedCount("click"), 2);
}

/// A popup's button over the whole board that resumes the game when clicked.
class ResumeButton : public engine::PointerTarget {
  public:
    // Holds a plain pointer and does not own the manager, which must outlive the button.
    explicit ResumeButton(GameManager& manager) : manager(&manager) {}
    engine::ScreenRect ScreenBounds() const override {
        // Covers the whole screen, so a tap on any card also hits the button.
        return {0, 0, BoardViewRig::kWidth, BoardViewRig::kHeight};
    }
    int DrawOrder() const override { return 0; }

  protected:
    // Ends the pause during the click, so the view's input step in the same tick already finds the
    // game running. A check of the pause alone would let the tap through to the card.
    void OnPointerClick(engine::ScreenPoint) override { manager->isPause = false; }

  private:
    GameManager* manager;
};

// The button's click runs before the view's input step, in the same tick.
TEST_F(MapUIPairTest, ATapThatResumesTheGameFromAButtonDoesNotReachTheCardUnderIt) {
    rig.StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{1, 4}, 3}}));
    auto& button =
        rig.loop.GetWorld().CreateObject("Continue").AddComponent<ResumeButton>(*rig.manager);
    rig.manager->isPause = true;
    rig.Tap(Cell(1, 1));
    EXPECT_FALSE(rig.manager->isPause);
    EXPECT_TRUE(rig.Events("select").empty());
    EXPECT_EQ(rig.view->firstSelectCell, nullptr);

    // The same tap with the button out of the way does select the card, so it was the button that
    // held it back before.
    button.Object().SetActive(false);
    rig.Tap(Cell(1, 1));
    EXPECT_EQ(rig.Events("select").size(), 1u);
}

// Follows the removal along its clock: the line alone at first, then the turn with the new score,
// and finally the hidden cards and the return to EnterLevel.
TEST_F(MapUIPairTest, TheRemovalShowsTheLineTurnsHidesAndHandsBack) {
    rig.StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{2, 4}, 3}, {{4, 2}, 5}, {{5, 2}, 5}}));
    rig.Tap(Cell(1, 1));
    rig.Tap(Cell(2, 4));  // an L: (1, 1) → (1, 4) → (2, 4), one end repeated
    engine::GameObject* first = rig.Card(Cell(1, 1));
    engine::GameObject* second = rig.Card(Cell(2, 4));

    // The line, from the tap's tick, red on "Foreground" through the path's cell centres.
    ASSERT_TRUE(rig.line->Object().ActiveSelf());
    EXPECT_EQ(rig.line->SortingLayer(), DrawingLayers::kForeground);
    EXPECT_GT(DrawingLayers::kForeground,
              first->GetComponent<engine::SpriteRenderer>()->SortingLayer());
    EXPECT_FLOAT_EQ(rig.line->Width(), 0.05f);
    EXPECT_EQ(rig.line->GetColor().g, 0.0f);
    // Three corners and one repeated end make four points.
    ASSERT_EQ(rig.line->PositionCount(), 4u);
    EXPECT_FLOAT_EQ(rig.line->Points().front().x, rig.view->cellsPos[1][1].x);
    EXPECT_FLOAT_EQ(rig.line->Points().back().y, rig.view->cellsPos[2][4].y);

    // Counts the traced changes of the score label. The test compares with the count taken before
    // the wait, because earlier changes are in the trace too.
    const auto ScoreLabels = [this] {
        int count = 0;
        for (const auto& label : rig.Events("label")) {
            count += label["name"] == "ScoreText" ? 1 : 0;
        }
        return count;
    };
    const int scoreLabels = ScoreLabels();
    // Two frames are shorter than the line's 0.05 s, so neither the turn nor the score may have
    // started.
    rig.driver.RunFrames(2);                                            // 0.033 s
    EXPECT_FLOAT_EQ(first->GetTransform().LocalEulerAngles().z, 0.0f);  // not yet turning
    EXPECT_EQ(ScoreLabels(), scoreLabels);
    // About 0.083 s in all: the line's time is over, the score has been written once and the cards
    // are partway through their turn.
    rig.driver.RunFor(0.05);
    const float turning = first->GetTransform().LocalEulerAngles().z;
    EXPECT_GT(turning, 0.0f);
    EXPECT_LT(turning, 90.0f);
    EXPECT_EQ(ScoreLabels(), scoreLabels + 1);
    EXPECT_EQ(rig.view->ScoreText->GetText(), "Score: " + std::to_string(rig.manager->score));
    EXPECT_TRUE(first->ActiveSelf());
    // The sound belongs to the end of the turn and has not been played yet.
    EXPECT_EQ(rig.PlayedCount("getScore"), 0);

    // About 0.28 s in all, by which time the turn has ended and the cards and the line are hidden.
    rig.driver.RunFor(0.2);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_FALSE(rig.line->Object().ActiveSelf());
    EXPECT_FALSE(rig.view->firstTarget->ActiveSelf());
    EXPECT_EQ(rig.PlayedCount("getScore"), 1);
    // The hidden card keeps its 90 degrees here; a strategy that redraws nothing does not
    // straighten it.
    EXPECT_FLOAT_EQ(first->GetTransform().LocalEulerAngles().z, 90.0f);  // Normal: left turned

    // The selection is cleared and the state handed back only after the cards are hidden, so a few
    // more frames are run before checking them.
    rig.driver.RunFrames(3);
    EXPECT_EQ(rig.view->firstSelectCell, nullptr);
    EXPECT_EQ(rig.view->secondSelectCell, nullptr);
    EXPECT_TRUE(IsWhite(rig.FrameColor(Cell(1, 1))));
    EXPECT_EQ(rig.manager->CurrentState(), GameState::EnterLevel);
}

// A strategy with cells its removal must redraw and cells it must leave alone.
struct RedrawCase {
    GameStrategy strategy;
    std::vector<Cell> redrawn;  // cells whose stale card the routine must show again
    std::vector<Cell> untouched;
};

class MapUIRedrawTest : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(MapUIRedrawTest, OnlyTheShiftedRowsOrColumnsAreRedrawn) {
    const RedrawCase& test = GetParam();
    BoardViewRig rig;
    rig.StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{1, 4}, 3}, {{4, 2}, 5}, {{5, 2}, 5}}));
    // Set after the start, so that it replaces the strategy the view was started with, and before
    // the taps, so that the removal uses it.
    rig.view->gameStrategy = test.strategy;
    rig.Tap(Cell(1, 1));
    rig.Tap(Cell(1, 4));
    // Pictures the view has not been told about: only a redraw shows them.
    for (const std::vector<Cell>* cells : {&test.redrawn, &test.untouched}) {
        for (const Cell& cell : *cells) {
            (*rig.manager->matrix)[cell] = 8;
        }
    }
    // Long enough for the whole removal, with three frames more for the redraw at its end.
    rig.driver.RunFor(0.3);
    rig.driver.RunFrames(3);
    for (const Cell& cell : test.redrawn) {
        EXPECT_TRUE(rig.Card(cell)->ActiveSelf()) << cell.ToString();
        EXPECT_EQ(rig.Card(cell)->GetComponent<ItemInfo>()->type, 8) << cell.ToString();
    }
    for (const Cell& cell : test.untouched) {
        // These cells hold an 8 in the matrix as well, but their cards were empty or just removed,
        // so they stay hidden unless something redraws them.
        EXPECT_FALSE(rig.Card(cell)->ActiveSelf()) << cell.ToString();
    }
}

// The pair stands at (1, 1) and (1, 4). Bottom and YCenter redraw columns 1 and 4, so (5, 4)
// changes and (1, 2) does not. Left and XCenter redraw row 1, so (1, 7) changes and (2, 4) does
// not. Normal redraws nothing.
INSTANTIATE_TEST_SUITE_P(
    Strategies, MapUIRedrawTest,
    ::testing::Values(RedrawCase{GameStrategy::Normal, {}, {{1, 1}, {3, 1}, {1, 2}}},
                      RedrawCase{GameStrategy::Bottom, {{1, 1}, {3, 1}, {5, 4}}, {{1, 2}, {3, 3}}},
                      RedrawCase{GameStrategy::YCenter, {{5, 1}, {2, 4}}, {{1, 3}}},
                      RedrawCase{GameStrategy::Left, {{1, 1}, {1, 2}, {1, 10}}, {{2, 1}, {3, 4}}},
                      RedrawCase{GameStrategy::XCenter, {{1, 7}}, {{2, 4}, {5, 1}}}));

}  // namespace
}  // namespace view_test
