/*
 * Draws the card board in world space and turns taps and keys into pair attempts. Initialize takes
 * the shared matrix, works out the cell centres and creates or refills the cards. Update then
 * hands chosen cells to Select; the second one asks the game manager for a connecting path. A
 * found path sets the state to Matching and starts a routine that plays the removal before taps
 * count again. The matrix holds the real board and the cards only picture it, so a change there
 * needs a redraw here. Without a camera there are no cell positions, and Update does nothing.
 */
#include "view/MapUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ads/Media.h"
#include "audio/SoundBase.h"
#include "board/BaseUtil.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "popups/HUD1.h"
#include "settings/ComfortSettings.h"
#include "settings/Settings.h"
#include "themes/ThemeResource.h"
#include "view/BoardTrace.h"
#include "view/DrawingLayers.h"
#include "view/ItemInfo.h"
#include "view/RewardedOffer.h"

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kLineRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kLineWidth = 0.05f;
constexpr engine::Color kCursorColor{1.0f, 0.85f, 0.0f, 1.0f};
constexpr float kCursorWidth = 0.06f;
// High contrast: a wider line over a white edge, and a thick dark outline for the chosen
// card and the cursor.
constexpr float kContrastLineWidth = 0.1f;
// Against the 0.1 line this leaves 0.03 of white visible on either side.
constexpr float kContrastEdgeWidth = 0.16f;
constexpr engine::Color kContrastDark{0.05f, 0.05f, 0.1f, 1.0f};
constexpr float kContrastFrameScale = 1.12f;
constexpr float kContrastCursorWidth = 0.14f;
// The card template's frame is drawn over its face (order 1), below a raised one.
constexpr int kFrameOrder = 1;
// SetFrameColor picks this order for a frame scaled above 1, so the neighbours' frames do not cut
// into it.
constexpr int kRaisedFrameOrder = 2;
// Cards are a little larger than their cells, so that neighbours overlap.
constexpr float kCardOverlap = 1.09f;
constexpr double kLineSeconds = 0.05;
constexpr double kTurnSeconds = 0.2;
constexpr float kBlinkAlpha = 0.5f;
constexpr double kBlinkSeconds = 0.2;

/// At least two digits after the sign: -3 gives "-03".
std::string TwoDigits(int value) {
    // llabs widens to long long first, so even the smallest int has an absolute value.
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return value < 0 ? "-" + digits : digits;
}

/// "MM:SS" of a time in seconds, each part truncated towards zero and keeping the sign.
std::string MinutesAndSeconds(float seconds) {
    // 125.7 seconds give 2 minutes and a rest of 5, shown as "02:05".
    const int minutes = static_cast<int>(seconds / 60.0f);
    const int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

/// The current theme's picture for a card type; none outside the theme's list.
engine::Sprite ThemeSprite(int cardType) {
    // The theme is looked up anew for each picture, so a newly stored choice shows at the next
    // redraw. A null theme (empty list) and an unknown type both end as an empty sprite.
    const Theme* theme = ThemeResource::Instance().CurrentTheme();
    const engine::Sprite* sprite = theme != nullptr ? theme->GetSprite(cardType) : nullptr;
    return sprite != nullptr ? *sprite : engine::Sprite{};
}

/// |size / extent|, or 1 for a picture without extent (no sprite to size by).
float ScaleTo(float size, float extent) {
    return extent != 0.0f ? std::fabs(size / extent) : 1.0f;
}

// Takes the clip as a pointer to member, so that it is read only once a SoundBase is known to
// exist; without one the call is silent.
void PlaySound(const engine::AudioClip SoundBase::*clip) {
    if (const SoundBase* sounds = SoundBase::Instance()) {
        sounds->PlayOneShot(sounds->*clip);
    }
}

void SetVisible(engine::GameObject* object, bool visible) {
    if (object != nullptr) {
        object->SetActive(visible);
    }
}

/// The white line drawn under the red one with high contrast, made on first use.
engine::LineRenderer& EdgeOf(engine::LineRenderer& line) {
    // The edge is found by its child name, which DrawLine also looks for; the two names must stay
    // the same.
    if (engine::Transform* edge = line.Object().GetTransform().Find("Edge")) {
        return *edge->Object().GetComponent<engine::LineRenderer>();
    }
    auto& edge = line.Object().CreateChild("Edge").AddComponent<engine::LineRenderer>();
    edge.SetColor(kWhite);
    edge.SetWidth(kContrastEdgeWidth);
    return edge;
}

/// Removes a card from sight over `seconds`: a quarter turn, or a fade with reduced motion.
void TweenAway(engine::GameObject& card, double seconds) {
    if (!ComfortSettings::ReducedMotion()) {
        // Turning the root carries the frame along, since it is a child.
        engine::TweenRotation(card.GetTransform(), {0.0f, 0.0f, 90.0f}, seconds,
                              engine::RotateMode::WholeDifference);
        return;
    }
    // Alpha belongs to each renderer, so the face and the frame on child 0 are faded separately.
    // Both stay transparent until FillCard makes them white again.
    engine::Transform& transform = card.GetTransform();
    for (engine::GameObject* part :
         {&card, transform.ChildCount() > 0 ? &transform.GetChild(0).Object() : nullptr}) {
        if (auto* renderer =
                part != nullptr ? part->GetComponent<engine::SpriteRenderer>() : nullptr) {
            engine::TweenAlpha(*renderer, 0.0f, seconds);
        }
    }
}

}  // namespace

// The order matters: the sizes must be known before LayOut, and the manager must be set before the
// score is shown. The callback comes last, so it finds the board complete. The matrix is shared
// rather than copied, which lets later redraws see changes made to it elsewhere.
void MapUI::Initialize(std::shared_ptr<Matrix> board, GameManager& manager, GameStrategy strategy) {
    matrix = std::move(board);
    gameManager = &manager;
    gameStrategy = strategy;
    rowNum = matrix->Rows();
    colNum = matrix->Cols();
    cursor.SetBoardSize(rowNum, colNum);
    SetLabel(LevelText, "LevelText", "Lv." + std::to_string(manager.level));
    UpdateScoreTxt();
    LayOut();
    if (onInitialized) {
        onInitialized();
    }
}

MapUI::CellPositions MapUI::CalCellPos(int rows, int cols, float minX, float minY, float width,
                                       float height) {
    // Positions cover the border too, as ReportLayout measures from cell (0, 0). The z value
    // differs for every cell: with 4 columns, row 1 runs from 4 down to 1 and row 0 from 0 down to
    // -3.
    CellPositions positions(rows, std::vector<engine::Vector3>(cols));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            positions[r][c] = {minX + c * width, minY + r * height,
                               static_cast<float>(r * cols - c)};
        }
    }
    return positions;
}

void MapUI::LayOut() {
    // Without a camera (the headless simulation) there is no world to lay the board out in.
    const engine::Camera* camera = engine::Camera::Main(Object().GetScene()->GetWorld());
    if (camera == nullptr) {
        return;
    }
    // The board takes 8/9 of the view each way. With an orthographic size of 4.5 the height is 9,
    // so 10 rows get a cellHeight of 0.8; minYPos is then 0.75 * -10 * 0.5 = -3.75. These minimums
    // are the centre of cell (0, 0), not its corner, and PressedCell relies on that.
    const float height = 2.0f * camera->OrthographicSize();
    const float aspect = camera->Aspect();
    cellWidth = ((height * aspect) * 8.0f) / 9.0f / colNum;
    cellHeight = (height * 8.0f) / 9.0f / rowNum;
    minXPos = (cellWidth - 0.1f) * static_cast<float>(-colNum) * 0.5f;
    minYPos = (cellHeight - 0.05f) * static_cast<float>(-rowNum) * 0.5f;
    cellsPos = CalCellPos(rowNum, colNum, minXPos, minYPos, cellWidth, cellHeight);
    for (engine::GameObject* marker : {firstTarget, secondTarget}) {
        if (marker == nullptr) {
            continue;
        }
        if (const auto* renderer = marker->GetComponent<engine::SpriteRenderer>()) {
            // The markers are stretched to exactly one cell, without the overlap the cards get.
            const engine::Vec2 size = renderer->GetSprite().WorldSize();
            marker->GetTransform().SetLocalScale(
                {ScaleTo(cellWidth, size.x), ScaleTo(cellHeight, size.y), 1.0f});
        }
    }
    CreateCardBoard();
    ReportLayout();
}

// Needs a camera and at least two rows and columns of positions. LayOut calls it after filling
// cellsPos, and LateUpdate only when cellsPos is filled.
void MapUI::ReportLayout() {
    reportedScreen = engine::Screen::Size();
    const engine::Camera* camera = engine::Camera::Main(Object().GetScene()->GetWorld());
    const engine::ScreenPoint origin = camera->WorldToScreen(cellsPos[0][0]);
    const engine::ScreenPoint right = camera->WorldToScreen(cellsPos[0][1]);
    const engine::ScreenPoint up = camera->WorldToScreen(cellsPos[1][0]);
    // The step is the signed pixel distance to the next column and row. If cell (0, 0) is at y 700
    // and cell (1, 0) at y 620, step.y is -80.
    const engine::ScreenPoint step{right.x - origin.x, up.y - origin.y};
    BoardTrace::Board(gameManager->level, static_cast<int>(gameStrategy), *matrix,
                      {origin.x, origin.y, 0.0f}, {step.x, step.y, 0.0f});
    // Scripted taps on cells ("cell R C") land where this board's cells are now.
    if (engine::Input* input = engine::Input::Current()) {
        input->Targets().SetBoardGrid(origin, step);
    }
}

void MapUI::CreateCardBoard() {
    // Card objects are made once. A later Initialize on the same view only refills them, and they
    // keep the position and scale they were created with.
    if (cells.empty()) {
        CreateCells();
    } else {
        FillCardsToCells();
    }
    engine::Transform& board = Object().GetTransform();
    engine::Vector3 position = board.Position();
    position.x = 0.0f;
    board.SetPosition(position);
}

void MapUI::CreateCells() {
    // The border has no cards: 10 rows give cards in rows 1 to 8.
    for (int r = 1; r <= rowNum - 2; ++r) {
        for (int c = 1; c <= colNum - 2; ++c) {
            AddCardToCell((*matrix)(r, c), Cell(r, c), cellWidth, cellHeight);
        }
    }
}

void MapUI::AddCardToCell(int cardType, const Cell& cell, float width, float height) {
    if (cardTemplate == nullptr) {
        return;
    }
    // An empty cell gets a card object too, hidden at the end, so that a shift can later show a
    // card there without creating anything.
    engine::GameObject& card =
        Object().GetScene()->GetWorld().Instantiate(*cardTemplate, &Object());
    card.GetComponent<ItemInfo>()->type = cardType;
    card.GetTransform().SetPosition(cellsPos[cell.row][cell.col]);
    card.SetName(std::to_string(cell.row) + "_" + std::to_string(cell.col));
    const engine::Sprite sprite = ThemeSprite(cardType);
    card.GetComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    engine::Log::Warning("cardType: " + std::to_string(cardType));
    const engine::Vec2 size = sprite.WorldSize();
    // A sprite 1.6 wide in a cell 0.8 wide gets 0.5 * 1.09 = 0.545. Without a sprite the factor is
    // just the overlap.
    card.GetTransform().SetLocalScale({ScaleTo(width, size.x) * kCardOverlap,
                                       ScaleTo(height, size.y) * kCardOverlap, kCardOverlap});
    // The id depends on the board size, so CardAt must use the same rowNum and colNum to find the
    // card again. cardViews keeps cell and info together for RedrawChangedCards, which then needs
    // no lookup.
    cells[BaseUtil::GetCellId(cell, rowNum, colNum)] = engine::HandleOf(card);
    cardViews.push_back({cell, card.GetComponent<ItemInfo>()});
    card.SetActive(cardType > 0);
}

void MapUI::FillCardsToCells() {
    for (int r = 1; r <= rowNum - 2; ++r) {
        for (int c = 1; c <= colNum - 2; ++c) {
            FillCardToCell((*matrix)(r, c), Cell(r, c));
        }
    }
}

void MapUI::FillCardToCell(int cardType, const Cell& cell) {
    if (engine::GameObject* card = CardAt(cell)) {
        FillCard(*card, *card->GetComponent<ItemInfo>(), cardType);
    }
}

// Brings a card to its resting look whatever happened to it before. The turn of a removed card and
// the colour of a chosen frame would otherwise remain when the object is used for another picture.
void MapUI::FillCard(engine::GameObject& card, ItemInfo& info, int cardType) {
    info.type = cardType;
    ShowPicture(card, cardType);
    card.SetActive(cardType > 0);
    card.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // A card faded away with reduced motion shows again.
    if (auto* renderer = card.GetComponent<engine::SpriteRenderer>()) {
        renderer->SetColor(kWhite);
    }
    SetFrameColor(card, kWhite);
}

void MapUI::ChangeTheme() {
    // Goes through the ItemInfo components of the world instead of the cell map. The types stay,
    // only the pictures change, and the scale is not worked out again.
    for (ItemInfo* info : Object().GetScene()->GetWorld().FindComponents<ItemInfo>()) {
        ShowPicture(info->Object(), info->type);
    }
}

void MapUI::Update() {
    if (gameManager == nullptr || cellsPos.empty()) {
        return;
    }
    // The key that shows the cursor only shows it: Confirm taps once it was seen.
    const bool cursorWasShown = cursor.Visible();
    MoveCursor();
    const std::optional<Cell> tapped = TappedCell(cursorWasShown);
    // The cursor has already moved by now, so keys work on it even in a state where taps are
    // refused. During Matching this check keeps a third card from being chosen while the routine
    // still uses both selections.
    if (!tapped || gameManager->isPause || gameManager->CurrentState() != GameState::EnterLevel) {
        return;
    }
    // Highlighting follows Select because a failed pair changes which cell counts as the first.
    Select(*tapped);
    PlaySound(&SoundBase::click);
    HighLightSelectedCard();
}

std::optional<Cell> MapUI::TappedCell(bool cursorWasShown) const {
    // Both conditions are needed: the cursor was visible before this frame's keys, and mouse or
    // touch input has not hidden it since.
    if (engine::Input::KeyDown(engine::Key::Confirm) && cursorWasShown && cursor.Visible()) {
        return cursor.At();
    }
    return PressedCell();
}

std::optional<Cell> MapUI::PressedCell() const {
    // A press that a button or a popup took is not for the cards, even when its click
    // has just unpaused the game.
    if (!engine::Input::PointerDownUntaken()) {
        return std::nullopt;
    }
    const engine::Camera* camera = engine::Camera::Main(Object().GetScene()->GetWorld());
    const engine::Vector3 point = camera->ScreenToWorld(engine::Input::PointerDownPosition());
    // Adding half a cell makes the division count from the cell's left edge. With minXPos -7 and
    // cellWidth 0.8, x = -5.5 gives 1.9 / 0.8 = 2.375, so column 2. A point slightly left of the
    // board truncates to 0, which the range check below refuses.
    const int col = static_cast<int>((point.x - minXPos + cellWidth * 0.5f) / cellWidth);
    const int row = static_cast<int>((point.y - minYPos + cellHeight * 0.5f) / cellHeight);
    if (col < 1 || col > colNum - 2 || row < 1 || row > rowNum - 2) {
        return std::nullopt;
    }
    return Cell(row, col);
}

void MapUI::MoveCursor() {
    // Pointer input wins over keys in the same frame: the cursor hides and the keys are not read.
    if (engine::Input::PointerStirred() && cursor.Visible()) {
        cursor.Hide();
        DrawCursor();
        return;
    }
    // While a popup is up, the keys move its focus instead.
    if (gameManager->isPause) {
        return;
    }
    bool changed = false;
    for (engine::Key key : {engine::Key::Up, engine::Key::Down, engine::Key::Left,
                            engine::Key::Right, engine::Key::Confirm}) {
        // Confirm gets here only to reveal a hidden cursor; with a visible one it is a tap and
        // belongs to TappedCell.
        if (engine::Input::KeyDown(key) && (key != engine::Key::Confirm || !cursor.Visible())) {
            // Press stands left of the || so that it runs even when an earlier key already changed
            // something. Up and Right in one frame therefore both count; on a hidden cursor, Up
            // reveals it and Right moves it.
            changed = cursor.Press(key) || changed;
        }
    }
    if (changed) {
        DrawCursor();
    }
}

void MapUI::DrawCursor() {
    if (cursorOutline == nullptr) {
        engine::GameObject& object = Object().CreateChild("BoardCursor");
        cursorOutline = &object.AddComponent<engine::LineRenderer>();
        cursorOutline->SetSortingLayer(DrawingLayers::kForeground);
    }
    // The setting is read at each draw, so a change shows the next time the cursor is drawn.
    const bool highContrast = ComfortSettings::HighContrast();
    cursorOutline->SetWidth(highContrast ? kContrastCursorWidth : kCursorWidth);
    cursorOutline->SetColor(highContrast ? kContrastDark : kCursorColor);
    cursorOutline->Object().SetActive(cursor.Visible());
    BoardTrace::Cursor(cursor.At(), cursor.Visible());
    const engine::Vector3 centre = cellsPos[cursor.At().row][cursor.At().col];
    const float x = cellWidth * 0.5f;
    const float y = cellHeight * 0.5f;
    // Five points, the last equal to the first, close the rectangle. Around a centre of (2, 1)
    // with cells of 0.8 the corners lie at x 1.6 and 2.4, y 0.6 and 1.4.
    cursorOutline->SetPoints({{centre.x - x, centre.y - y},
                              {centre.x + x, centre.y - y},
                              {centre.x + x, centre.y + y},
                              {centre.x - x, centre.y + y},
                              {centre.x - x, centre.y - y}});
}

void MapUI::Select(const Cell& cell) {
    BoardTrace::Select(cell);
    auto chosen = std::make_shared<const Cell>(cell);
    if (firstSelectCell == nullptr) {
        firstSelectCell = std::move(chosen);
        return;
    }
    secondSelectCell = std::move(chosen);
    TryPair();
}

void MapUI::TryPair() {
    cellsOnLine = gameManager->CheckPairTwoCell(*firstSelectCell, *secondSelectCell);
    if (cellsOnLine.empty()) {
        // No path: the later tap becomes the new first choice. Both pointers now share one Cell
        // object, which HighLightSelectedCard recognises. After (2, 3) and then (5, 6) without a
        // path, only (5, 6) stays chosen.
        firstSelectCell = secondSelectCell;
        return;
    }
    // Leaving EnterLevel first makes Update refuse taps from here on. The trace follows the
    // manager's DoPair because it has to show the board and score after the removal.
    gameManager->StateMachineChange(GameState::Matching, nullptr);
    gameManager->DoPair(*firstSelectCell, *secondSelectCell);
    BoardTrace::Pair(*firstSelectCell, *secondSelectCell, cellsOnLine, *matrix, gameManager->score);
    StartRoutine(DoPair());
    hasHint = false;
}

void MapUI::HighLightSelectedCard() {
    if (firstSelectCell == nullptr) {
        return;
    }
    // The old frame is reset before the new one is coloured, so choosing the same card again
    // leaves it highlighted.
    if (engine::GameObject* previous = selectedCard.Get()) {
        SetFrameColor(*previous, kWhite);
    }
    if (engine::GameObject* first = CardAt(*firstSelectCell)) {
        selectedCard = engine::HandleOf(*first);
        ShowChosen(*first);
    }
    // Pointers are compared, not cells: they are equal after a failed pair, when there is just one
    // card to show. They differ while a found pair is being played, and then both cards are
    // highlighted.
    if (secondSelectCell != nullptr && secondSelectCell != firstSelectCell) {
        if (engine::GameObject* second = CardAt(*secondSelectCell)) {
            ShowChosen(*second);
        }
    }
}

void MapUI::SetNonSelectCell(const Cell& cell) {
    if (engine::GameObject* card = CardAt(cell)) {
        SetFrameColor(*card, kWhite);
    }
}

void MapUI::DrawLine() {
    if (line == nullptr) {
        return;
    }
    line->Object().SetActive(true);
    line->SetSortingLayer(DrawingLayers::kForeground);
    const bool highContrast = ComfortSettings::HighContrast();
    line->SetWidth(highContrast ? kContrastLineWidth : kLineWidth);
    line->SetColor(kLineRed);
    std::vector<engine::Vec2> points;
    points.reserve(cellsOnLine.size());
    for (const Cell& cell : cellsOnLine) {
        const engine::Vector3 position = cellsPos[cell.row][cell.col];
        points.push_back({position.x, position.y});
    }
    // An edge that already exists must be visited even without high contrast, to switch it off
    // after the setting changed.
    if (highContrast || line->Object().GetTransform().Find("Edge") != nullptr) {
        engine::LineRenderer& edge = EdgeOf(*line);
        edge.Object().SetActive(highContrast);
        edge.SetSortingLayer(DrawingLayers::kForeground);
        // One order below the red line, so the white shows only at its sides.
        edge.SetOrderInLayer(line->OrderInLayer() - 1);
        edge.SetPoints(points);
    }
    // The points are moved away here, so the edge has to take its copy before this.
    line->SetPoints(std::move(points));
}

// Plays a found pair: the line for 0.05 seconds, the cards leaving for 0.2, then hiding,
// redrawing, clearing the selection and checking the game, with a frame between these steps. The
// manager has already updated the matrix, so this only brings the view up to it. Both selections
// must stay set until the redraw and the frame reset are done.
engine::Routine MapUI::DoPair() {
    engine::GameObject* card1 = CardAt(*firstSelectCell);
    engine::GameObject* card2 = CardAt(*secondSelectCell);
    DrawLine();
    co_await engine::WaitForSeconds{kLineSeconds};

    UpdateScoreTxt();
    for (engine::GameObject* card : {card1, card2}) {
        if (card != nullptr) {
            TweenAway(*card, kTurnSeconds);
        }
    }
    // The same duration as the tween, so the cards are hidden only when they have finished
    // leaving.
    co_await engine::WaitForSeconds{kTurnSeconds};

    SetVisible(line != nullptr ? &line->Object() : nullptr, false);
    // The hint markers go too, as they may point at cards that are gone or have shifted.
    for (engine::GameObject* hidden : {card1, card2, firstTarget, secondTarget}) {
        SetVisible(hidden, false);
    }
    PlaySound(&SoundBase::getScore);
    co_await engine::NextFrame{};

    RedrawShifted();
    co_await engine::NextFrame{};

    SetNonSelectCell(*firstSelectCell);
    SetNonSelectCell(*secondSelectCell);
    secondSelectCell = nullptr;
    firstSelectCell = nullptr;
    co_await engine::NextFrame{};

    gameManager->CheckGameState();
    // CheckGameState may have moved on to another state, which must not be overwritten. If it is
    // still Matching, going back to EnterLevel opens the board for taps again.
    if (gameManager->CurrentState() == GameState::Matching) {
        gameManager->StateMachineChange(GameState::EnterLevel, nullptr);
    }
}

// Tells in which direction cards slide to fill a gap: within their column, within their row, or,
// for Normal, not at all. Nothing then needs redrawing, because the two cards are already hidden.
std::optional<MapUI::Along> MapUI::ShiftedAlong(GameStrategy strategy) {
    switch (strategy) {
        case GameStrategy::Bottom:
        case GameStrategy::Top:
        case GameStrategy::TopAndBottom:
        case GameStrategy::YCenter:
            return Along::Column;
        case GameStrategy::Left:
        case GameStrategy::Right:
        case GameStrategy::LeftAndRight:
        case GameStrategy::XCenter:
            return Along::Row;
        case GameStrategy::Normal:
            break;
    }
    return std::nullopt;
}

void MapUI::RedrawShifted() {
    const std::optional<Along> along = ShiftedAlong(gameStrategy);
    if (!along) {
        return;
    }
    const auto index = [along](const Cell& cell) {
        return *along == Along::Column ? cell.col : cell.row;
    };
    const int first = index(*firstSelectCell);
    const int second = index(*secondSelectCell);
    RedrawInnerCells(*along, first);
    // A pair at (2, 3) and (5, 3) on a Bottom board redraws column 3 once; (2, 3) and (5, 7)
    // redraw columns 3 and 7.
    if (second != first) {
        RedrawInnerCells(*along, second);
    }
}

// Card objects never slide to another cell here. A shift becomes visible because each object in
// the row or column takes the type that the matrix now has for its cell, and is shown or hidden to
// match.
void MapUI::RedrawInnerCells(Along along, int index) {
    const int length = along == Along::Column ? rowNum : colNum;
    for (int i = 1; i <= length - 2; ++i) {
        const Cell cell = along == Along::Column ? Cell(i, index) : Cell(index, i);
        FillCardToCell((*matrix)[cell], cell);
    }
}

void MapUI::SwapCard(const Cell& cell1, const Cell& cell2) {
    // Both cards are looked up before anything changes, so a missing one leaves the other as it
    // was. The swap touches types and pictures only, not the matrix or which card is visible.
    engine::GameObject* card1 = CardAt(cell1);
    engine::GameObject* card2 = CardAt(cell2);
    if (card1 == nullptr || card2 == nullptr) {
        return;
    }
    ItemInfo& info1 = *card1->GetComponent<ItemInfo>();
    ItemInfo& info2 = *card2->GetComponent<ItemInfo>();
    std::swap(info1.type, info2.type);
    ShowPicture(*card1, info1.type);
    ShowPicture(*card2, info2.type);
}

// The bar shows the fraction passed in, but the text reads remainTime from the manager, so that
// must be up to date before the call.
void MapUI::UpdateCountDownBar(float fillAmount) {
    if (countdownText != nullptr && gameManager != nullptr) {
        SetLabel(countdownText, "countdownText", MinutesAndSeconds(gameManager->remainTime));
    }
    if (countDownBar != nullptr) {
        countDownBar->SetFillAmount(fillAmount);
    }
}

void MapUI::UpdateGuideText(const std::string& /*text*/) {}

void MapUI::ShowLoseDialog() {
    Media::Show(Media::Type::Interstitial);
    if (HUD1* popups = HUD1::Instance()) {
        popups->ShowLosePopup();
    }
    // The save mark is cleared before the flush, so that the flush covers it.
    Settings::SetHasSave(0);
    if (engine::PrefsStore* store = engine::Application::Preferences()) {
        store->Flush();
    }
}

void MapUI::UpdateScoreTxt() {
    if (gameManager != nullptr) {
        SetLabel(ScoreText, "ScoreText", "Score: " + std::to_string(gameManager->score));
    }
}

void MapUI::OnHomeClick() {
    PlaySound(&SoundBase::click);
    Object().GetScene()->GetWorld().LoadScene("Home");
}

void MapUI::SearchPair() {
    if (gameManager == nullptr) {
        return;
    }
    // With hints left the search runs at once; with none, the rewarded offer is opened and gets
    // Search as its callback.
    if (gameManager->SearchNum() <= 0) {
        OnSearch();
    }
    if (gameManager->SearchNum() > 0) {
        Search();
    }
}

void MapUI::OnSearch() {
    RewardedOffer::Open(RewardedOffer::Icon::Hint,
                        {"Player watch ads to search", "Player not watch ads to search"},
                        WhileAlive(&MapUI::Search));
}

void MapUI::Search() {
    // A hint already on the board blocks another, so asking twice does not spend two. Returning
    // here costs nothing, as the count goes down only after the markers are shown.
    if (gameManager == nullptr || gameManager->currentPairCellIds.Empty() || hasHint) {
        return;
    }
    const auto [firstId, secondId] = *gameManager->currentPairCellIds.First();
    // The stored ids must have been made with this board's size, or they turn back into other
    // cells.
    const Cell first = BaseUtil::GetCellById(firstId, rowNum, colNum);
    const Cell second = BaseUtil::GetCellById(secondId, rowNum, colNum);
    ShowMarkers(first, second);
    BoardTrace::Hint(first, second);
    gameManager->decreaseSearchNum();
}

void MapUI::MarkPair(const Cell& a, const Cell& b) {
    ShowMarkers(a, b);
    BoardTrace::Marked(a, b);
}

void MapUI::ShowMarkers(const Cell& first, const Cell& second) {
    ShowMarker(firstTarget, first);
    ShowMarker(secondTarget, second);
    // MarkPair sets this as well, so Search stays quiet while its markers are up. A successful
    // pair or Restored clears it.
    hasHint = true;
}

void MapUI::ShowMarker(engine::GameObject* marker, const Cell& cell) const {
    if (marker == nullptr || cellsPos.empty()) {
        return;
    }
    engine::Transform& transform = marker->GetTransform();
    // Starting from the current position keeps the marker's own z; only x and y follow the cell.
    engine::Vector3 position = transform.Position();
    position.x = cellsPos[cell.row][cell.col].x;
    position.y = cellsPos[cell.row][cell.col].y;
    transform.SetPosition(position);
    marker->SetActive(true);
    if (auto* renderer = marker->GetComponent<engine::SpriteRenderer>()) {
        // An earlier blink would go on beside the new one, and may have left the alpha anywhere
        // between 0.5 and 1. Stopping it and going back to white gives each blink the same start.
        engine::KillTweensOf(*renderer);
        renderer->SetColor(kWhite);
        // With reduced motion the marker stays steady.
        if (!ComfortSettings::ReducedMotion()) {
            // -1 repeats without end: down to half alpha in 0.2 seconds, then back up.
            engine::TweenAlpha(*renderer, kBlinkAlpha, kBlinkSeconds)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void MapUI::Shuffe() {
    if (gameManager == nullptr) {
        return;
    }
    if (gameManager->ShuffeNum() > 0) {
        gameManager->SetShuffeNum(gameManager->ShuffeNum() - 1);
        Reshuffle();
    }
    // The count is read again, so using the last shuffle (1 to 0) also shows the plus sign and
    // opens the offer.
    if (gameManager->ShuffeNum() <= 0) {
        SetLabel(countShuffeTxt, "countShuffeTxt", "+");
        OnRefresh();
    }
}

void MapUI::OnRefresh() {
    RewardedOffer::Open(RewardedOffer::Icon::Refresh,
                        {"Player watch ads to refresh", "Player not watch ads to refresh"},
                        WhileAlive(&MapUI::Reshuffle));
}

void MapUI::Reshuffle() {
    gameManager->ResetMap();
}

void MapUI::Reshuffled(const Matrix& board) {
    BoardTrace::Reshuffle(board);
}

// Brings the view in line after a pair was taken back. The cards are redrawn from the matrix and
// the argument is only traced, so the matrix must hold the restored board before this is called.
void MapUI::Restored(const Matrix& board) {
    BoardTrace::Undo(board, gameManager->score);
    // The frame is reset while the cell is still known; after the pointers are cleared there is no
    // way to find it.
    if (firstSelectCell != nullptr) {
        SetNonSelectCell(*firstSelectCell);
    }
    firstSelectCell = nullptr;
    secondSelectCell = nullptr;
    SetVisible(firstTarget, false);
    SetVisible(secondTarget, false);
    hasHint = false;
    RedrawChangedCards();
    UpdateScoreTxt();
}

void MapUI::RedrawChangedCards() {
    for (const CardView& view : cardViews) {
        engine::GameObject& card = view.info->Object();
        const int cardType = (*matrix)[view.cell];
        // A removed card keeps its type while hidden, so its visibility counts too.
        if (view.info->type != cardType || card.ActiveSelf() != (cardType > 0)) {
            FillCard(card, *view.info, cardType);
        }
    }
}

void MapUI::addTime() {
    if (gameManager == nullptr || gameManager->TimeNum() <= 0) {
        return;
    }
    gameManager->SetTimeNum(gameManager->TimeNum() - 1);
    // Time never exceeds a full match: with 290 left, 30 added and a matchTime of 300, the result
    // is 300. The bar's fraction below therefore reaches 1 at most.
    gameManager->remainTime =
        std::clamp(gameManager->remainTime + addTimeSeconds, 0.0f, gameManager->matchTime);
    if (gameManager->mapUI != nullptr) {
        gameManager->mapUI->UpdateCountDownBar(gameManager->remainTime / gameManager->matchTime);
    }
}

void MapUI::OnChangeTheme() {
    if (HUD1* popups = HUD1::Instance()) {
        RewardedOffer::ShowIcon(popups->yesNoPopup, RewardedOffer::Icon::Item);
        popups->ShowChangeTheme();
    }
}

std::function<void()> MapUI::WhileAlive(void (MapUI::*aid)()) {
    // An offer can outlast this view, for example when another scene is loaded meanwhile. The
    // captured liveness expires with the component, and the check comes before this is used, so a
    // late callback does nothing.
    return [this, aid, alive = Liveness()] {
        if (!alive.expired()) {
            (this->*aid)();
        }
    };
}

void MapUI::OnDestroy() {
    // Takes back what ReportLayout and LateUpdate told the input, so that scripted taps and keys
    // no longer aim at a board that is gone.
    if (engine::Input* input = engine::Input::Current()) {
        input->Targets().ClearBoardGrid();
        input->SetBoardHasKeys(false);
    }
}

void MapUI::LateUpdate() {
    // While a popup pauses the game, the keys move the focus between its buttons.
    if (engine::Input* input = engine::Input::Current()) {
        input->SetBoardHasKeys(gameManager != nullptr && !gameManager->isPause);
    }
    // A new window size moves the cells' pixels but not their world positions, so they are
    // reported again without a new layout. ReportLayout stores the size, which limits this to once
    // per change.
    if (!cellsPos.empty() && engine::Screen::Size() != reportedScreen) {
        ReportLayout();
    }
}

void MapUI::Awake() {
    SetUpdates(true);
    SetLateUpdates(true);
    // A text assigned beforehand is kept; only without one is the label searched for under the
    // bar.
    if (countdownText == nullptr && countDownBar != nullptr) {
        countdownText = countDownBar->Object().GetComponentInChildren<engine::Text>();
    }
}

void MapUI::SetFrameColor(engine::GameObject& card, engine::Color color, float thickness) const {
    // Child 0 is the frame, as CardTemplate builds it; a card without children has none to colour.
    if (card.GetTransform().ChildCount() == 0) {
        return;
    }
    engine::GameObject& frame = card.GetTransform().GetChild(0).Object();
    // The scale is set on each call, so going back to a plain frame also undoes the thick one.
    frame.GetTransform().SetLocalScale({thickness, thickness, 1.0f});
    if (auto* renderer = frame.GetComponent<engine::SpriteRenderer>()) {
        renderer->SetColor(color);
        // A thicker frame reaches over the neighbouring cards: it is drawn above them.
        renderer->SetOrderInLayer(thickness > 1.0f ? kRaisedFrameOrder : kFrameOrder);
    }
}

void MapUI::ShowChosen(engine::GameObject& card) const {
    // High contrast marks the card by thickness as well as colour: the scale of 1.12 also lifts
    // the frame above its neighbours.
    if (ComfortSettings::HighContrast()) {
        SetFrameColor(card, kContrastDark, kContrastFrameScale);
    } else {
        SetFrameColor(card, colorPress);
    }
}

void MapUI::ShowPicture(engine::GameObject& card, int cardType) const {
    if (auto* renderer = card.GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSprite(ThemeSprite(cardType));
    }
}

void MapUI::SetLabel(engine::Text* label, std::string_view name, const std::string& text) const {
    // Unchanged text is skipped, which keeps the trace short: 65.9 and 65.1 seconds both read
    // "01:05", so a countdown updated often writes one line per shown second.
    if (label == nullptr || label->GetText() == text) {
        return;
    }
    label->SetText(text);
    BoardTrace::Label(name, text);
}

// Null for a cell without a card, such as one on the border, and for a handle whose object is
// gone, so callers check the result.
engine::GameObject* MapUI::CardAt(const Cell& cell) const {
    const auto found = cells.find(BaseUtil::GetCellId(cell, rowNum, colNum));
    return found != cells.end() ? found->second.Get() : nullptr;
}
