// The manager reaches its view only through IBoardView: any view that implements it is told
// what the board on screen needs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "board/Cell.h"
#include "game/IBoardView.h"

namespace game_test {
namespace {

/// Keeps the swaps and reshuffles it is told of and ignores the rest.
class SwapRecordingView : public IBoardView {
  public:
    void Initialize(std::shared_ptr<Matrix>, GameManager&, GameStrategy) override {}
    void SwapCard(const Cell& cell1, const Cell& cell2) override {
        swaps.emplace_back(cell1, cell2);
    }
    void Reshuffled(const Matrix& board) override { results.push_back(board); }
    void Restored(const Matrix&) override {}
    void UpdateCountDownBar(float) override {}
    void UpdateGuideText(const std::string&) override {}
    void ShowLoseDialog() override {}
    void ChangeTheme() override {}

    std::vector<std::pair<Cell, Cell>> swaps;
    std::vector<Matrix> results;
};

using BoardViewCallsTest = GameFixture;

TEST_F(BoardViewCallsTest, AReshuffleTellsTheViewEverySwapSoItCanReplayTheNewBoard) {
    Start(GameMode::Leisure, DifficultLevel::Normal);
    SwapRecordingView recorder;
    manager->mapUI = &recorder;
    Matrix onScreen = *manager->matrix;

    manager->ResetMap();

    ASSERT_FALSE(recorder.swaps.empty());
    for (const auto& [cell1, cell2] : recorder.swaps) {
        std::swap(onScreen[cell1], onScreen[cell2]);
    }
    EXPECT_EQ(onScreen, *manager->matrix);
    // Then once the end, which the view traces whoever asked for the reshuffle.
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(recorder.results[0], *manager->matrix);
}

}  // namespace
}  // namespace game_test
