// The board laid out in world space, and its card objects made once and refilled.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "BoardViewRig.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "view/ItemInfo.h"

namespace view_test {
namespace {

// A view, a board size with its border included, and the expected layout. For the first row the
// view is 2 × 5 = 10 high and 10 × 400 / 800 = 5 wide, so a cell is 5 × 8/9 / 8 = 0.5556 wide and
// 10 × 8/9 / 10 = 0.8889 high.
struct LayoutCase {
    const char* name;
    float orthographicSize;
    float screenWidth, screenHeight;
    int rows, cols;
    // Single-precision results of the layout's formulas, worked out outside the game.
    float cellWidth, cellHeight, minXPos, minYPos;
};

const LayoutCase kLayoutCases[] = {
    {"narrow 10 x 8", 5.0f, 400, 800, 10, 8, 0.5555556f, 0.88888896f, -1.8222224f, -4.1944447f},
    {"Normal at 16:9", 3.6f, 1280, 720, 7, 12, 0.94814819f, 0.91428566f, -5.0888891f, -3.0249999f},
    {"Hard at 16:9", 3.6f, 1280, 720, 10, 18, 0.63209879f, 0.63999999f, -4.7888889f, -2.95f},
};

class MapUILayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MapUILayoutTest, CellsTakeEightNinthsOfTheViewInSinglePrecision) {
    const LayoutCase& test = GetParam();
    BoardViewRig rig;
    // Screen and camera sizes must be set before Initialize, which works out the layout from them.
    engine::Screen::SetSize(test.screenWidth, test.screenHeight);
    rig.camera->SetOrthographicSize(test.orthographicSize);
    // The x of 2 makes the later shift of the cards visible; the y and z differ from 0 so that the
    // test can see them kept.
    rig.view->Object().GetTransform().SetPosition({2.0f, 0.5f, 1.0f});
    rig.view->Initialize(std::make_shared<Matrix>(test.rows, test.cols), *rig.manager,
                         GameStrategy::Normal);

    EXPECT_FLOAT_EQ(rig.view->cellWidth, test.cellWidth);
    EXPECT_FLOAT_EQ(rig.view->cellHeight, test.cellHeight);
    EXPECT_FLOAT_EQ(rig.view->minXPos, test.minXPos);
    EXPECT_FLOAT_EQ(rig.view->minYPos, test.minYPos);
    const engine::Vector3 cell11 = rig.view->cellsPos[1][1];
    EXPECT_FLOAT_EQ(cell11.x, test.minXPos + test.cellWidth);
    EXPECT_FLOAT_EQ(cell11.y, test.minYPos + test.cellHeight);
    // Depth is row × columns − column, so (1, 1) on a board of 8 columns lies at 7.
    EXPECT_FLOAT_EQ(cell11.z, float(test.cols - 1));
    // Cards are placed before the board object's x is forced to 0, its y and z kept: they
    // move with it, and sit on their cells only on a board already at x = 0.
    const engine::Vector3 card = rig.Card(Cell(1, 1))->GetTransform().Position();
    // In the narrow case the cell is at −1.8222 + 0.5556 = −1.2667, and moving the board from 2 to
    // 0 carries the card to −3.2667.
    EXPECT_FLOAT_EQ(card.x, cell11.x - 2.0f);
    EXPECT_FLOAT_EQ(card.y, cell11.y);
    const engine::Vector3 board = rig.view->Object().GetTransform().Position();
    EXPECT_FLOAT_EQ(board.x, 0.0f);
    EXPECT_FLOAT_EQ(board.y, 0.5f);
    EXPECT_FLOAT_EQ(board.z, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Boards, MapUILayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) {
                             // googletest accepts only letters, digits and underscores in these
                             // names, and they must be unique: "narrow 10 x 8" becomes
                             // "narrow10x8".
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

// With the origin at (−2, −1) and cells of 0.5 by 0.25, cell (2, 3) lies at x = −2 + 3 × 0.5 =
// −0.5, y = −1 + 2 × 0.25 = −0.5 and z = 2 × 4 − 3 = 5. Row 0 gives negative depths, such as −3 in
// column 3.
TEST(MapUICellPositions, DepthRisesByARowAndFallsByAColumn) {
    const auto positions = MapUI::CalCellPos(3, 4, -2.0f, -1.0f, 0.5f, 0.25f);
    ASSERT_EQ(positions.size(), 3u);
    ASSERT_EQ(positions[0].size(), 4u);
    EXPECT_FLOAT_EQ(positions[2][3].x, -0.5f);
    EXPECT_FLOAT_EQ(positions[2][3].y, -0.5f);
    EXPECT_FLOAT_EQ(positions[2][3].z, 5.0f);
    EXPECT_FLOAT_EQ(positions[0][3].z, -3.0f);
    EXPECT_FLOAT_EQ(positions[1][0].z, 4.0f);
}

/// Collects the engine's warnings while it lives.
class WarningLines {
  public:
    // The sink captures this, so the object must stay where it was built. The list is declared
    // before the saved sink and thus exists before the new sink can write to it. Messages of other
    // levels are dropped meanwhile, not passed on.
    WarningLines()
        : previous(engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
              if (level == engine::LogLevel::Warning) {
                  lines.emplace_back(text);
              }
          })) {}
    // Puts the earlier sink back before the list is destroyed. Nested collectors must therefore
    // end in the reverse order of their start.
    ~WarningLines() { engine::Log::SetSink(previous); }
    std::vector<std::string> lines;

  private:
    engine::Log::Sink previous;
};

TEST(MapUICards, OneNamedCardPerInnerCellShownByItsPictureWithAWarningEach) {
    BoardViewRig rig;
    auto board = std::make_shared<Matrix>(4, 5);
    (*board)(1, 1) = 7;
    (*board)(2, 3) = 2;
    WarningLines warnings;
    rig.view->Initialize(board, *rig.manager, GameStrategy::Normal);

    // Keeps only the card warnings, so that other warnings of the engine do not upset the exact
    // comparison.
    std::erase_if(warnings.lines,
                  [](const std::string& line) { return !line.starts_with("cardType"); });
    // The order is row by row over the inner cells: 7, 0, 0 from row 1, then 0, 0, 2 from row 2.
    EXPECT_EQ(warnings.lines,
              (std::vector<std::string>{"cardType: 7", "cardType: 0", "cardType: 0", "cardType: 0",
                                        "cardType: 0", "cardType: 2"}));
    // A 4 × 5 board has (4 − 2) × (5 − 2) = 6 cells inside its border.
    ASSERT_EQ(rig.view->cells.size(), 6u);
    for (const Cell& cell :
         {Cell(1, 1), Cell(1, 2), Cell(1, 3), Cell(2, 1), Cell(2, 2), Cell(2, 3)}) {
        engine::GameObject* card = rig.Card(cell);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Name(), std::to_string(cell.row) + "_" + std::to_string(cell.col));
        EXPECT_EQ(card->Parent(), &rig.view->Object());
        EXPECT_EQ(card->GetComponent<ItemInfo>()->type, (*board)[cell]);
        // An empty cell has a card too, with type 0, but it is kept inactive until a picture is
        // put there.
        EXPECT_EQ(card->ActiveSelf(), (*board)[cell] > 0) << card->Name();
    }
    EXPECT_EQ(rig.Card(Cell(0, 1)), nullptr);  // border cells have none
}

// The smallest border leaves (2 − 2) × (2 − 2) = 0 inner cells, so the card loop has nothing to
// do.
TEST(MapUICards, ABorderOnlyBoardMakesNoCardsAndNoWarnings) {
    BoardViewRig rig;
    WarningLines warnings;
    rig.view->Initialize(std::make_shared<Matrix>(2, 2), *rig.manager, GameStrategy::Normal);
    EXPECT_TRUE(rig.view->cells.empty());
    EXPECT_TRUE(warnings.lines.empty());
}

TEST(MapUICards, TheNextLevelRefillsTheSameCardsWhiteAndUnturned) {
    BoardViewRig rig;
    auto first = std::make_shared<Matrix>(7, 12);
    (*first)(2, 10) = 4;
    rig.view->Initialize(first, *rig.manager, GameStrategy::Normal);
    engine::GameObject* card = rig.Card(Cell(2, 10));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Name(), "2_10");
    // Leaves the card turned and its frame tinted, as a removed pair would, so that the refill has
    // something to reset.
    card->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    card->GetTransform().GetChild(0).Object().GetComponent<engine::SpriteRenderer>()->SetColor(
        rig.view->colorPress);
    // Taken after the first fill: the same number after the second one shows that no card was
    // created or added.
    const std::size_t objects = rig.view->Object().GetTransform().ChildCount();

    auto second = std::make_shared<Matrix>(7, 12);
    (*second)(2, 10) = 9;
    (*second)(5, 1) = 3;
    // Starts collecting only now, so the warnings from making the cards in the first fill are not
    // in the list.
    WarningLines warnings;
    rig.view->Initialize(second, *rig.manager, GameStrategy::Top);

    EXPECT_TRUE(warnings.lines.empty());
    EXPECT_EQ(rig.view->Object().GetTransform().ChildCount(), objects);
    // The same address, not just an equal card: pointers to cards stay valid from level to level
    // as long as the cards are refilled.
    EXPECT_EQ(rig.Card(Cell(2, 10)), card);
    EXPECT_EQ(card->GetComponent<ItemInfo>()->type, 9);
    EXPECT_FLOAT_EQ(card->GetTransform().LocalEulerAngles().z, 0.0f);
    EXPECT_FLOAT_EQ(rig.FrameColor(Cell(2, 10)).g, 1.0f);
    EXPECT_TRUE(rig.Card(Cell(5, 1))->ActiveSelf());  // hidden before, shown now
}

}  // namespace
}  // namespace view_test
