// The board view of a game screen: the cards, the player's taps on them and the texts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/GameStrategy.h"
#include "board/Matrix.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Vec2.h"
#include "engine/routine/Routine.h"
#include "game/IBoardView.h"
#include "view/BoardCursor.h"

namespace engine {
class GameObject;
class Image;
class LineRenderer;
class Text;
}  // namespace engine
class ItemInfo;

/// Lays the manager's matrix (the same instance, only read) out as card objects in world
/// space, turns taps into a first and a second choice, plays the removal of a joined pair
/// and shows the level, the score and the countdown. It holds no rules.
class MapUI : public engine::Component, public IBoardView {
  public:
    using CellPositions = std::vector<std::vector<engine::Vector3>>;

    /// Takes the board, its manager and the level's strategy, shows level and score, lays
    /// the board out and draws it.
    void Initialize(std::shared_ptr<Matrix> matrix, GameManager& gameManager,
                    GameStrategy gameStrategy) override;
    /// World centres of every cell, border included; z is r * colNum - c, so that each
    /// cell has its own depth.
    static CellPositions CalCellPos(int rowNum, int colNum, float minXPos, float minYPos,
                                    float cellWidth, float cellHeight);

    /// Makes the card objects the first time, refills them afterwards.
    void CreateCardBoard();
    void CreateCells();
    void AddCardToCell(int cardType, const Cell& cell, float width, float height);
    void FillCardsToCells();
    /// Type, picture, visibility, zero rotation, full opacity and a plain white frame; border
    /// cells have no card.
    void FillCardToCell(int cardType, const Cell& cell);
    /// Re-pictures every shown card from the current theme.
    void ChangeTheme() override;

    void HighLightSelectedCard();
    void SetNonSelectCell(const Cell& cell);
    /// Shows the red line along cellsOnLine, over the cards.
    void DrawLine();
    /// The removal of a joined pair, from the line to the hand-back to the manager.
    engine::Routine DoPair();

    /// Exchanges the two cards' types and pictures.
    void SwapCard(const Cell& cell1, const Cell& cell2) override;
    /// Traces the board a reshuffle left.
    void Reshuffled(const Matrix& board) override;
    /// Traces the board, redraws every card from it, forgets the chosen card and the hint
    /// shown, and shows the score.
    void Restored(const Matrix& board) override;
    /// fillAmount from 0 to 1; also writes the manager's time left as "MM:SS".
    void UpdateCountDownBar(float fillAmount) override;
    /// Accepts the text and shows nothing.
    void UpdateGuideText(const std::string& text) override;
    /// An interstitial ad, the lose popup, the saved game dropped and the store flushed.
    void ShowLoseDialog() override;
    /// ScoreText = "Score: " and the manager's score.
    void UpdateScoreTxt();
    /// Click, then the home scene in place of this one.
    void OnHomeClick();

    // The three aids of the screen's buttons; the counts are the manager's.
    /// Offers a video when no hint is left, then shows a hint while one is left.
    void SearchPair();
    /// The hint offer: a watched video shows a hint without using a count.
    void OnSearch();
    /// Shows the manager's joinable pair with blinking markers and uses one hint; nothing
    /// without a known pair or while a hint shows.
    void Search();
    /// The hint's markers on the two cells, traced as "marked", no hint used.
    void MarkPair(const Cell& a, const Cell& b) override;
    /// Uses a shuffle if one is left; the last one, or none, opens the shuffle offer.
    void Shuffe();
    /// The shuffle offer: a watched video reshuffles without using a count.
    void OnRefresh();
    /// Uses one extra time: addTimeSeconds more, at most the match time. No offer.
    void addTime();
    /// Opens the theme chooser, the yes/no popup's item icon chosen for its unlock offer.
    void OnChangeTheme();

    // Settings, wired in the scene; any of them may be missing.
    engine::GameObject* cardTemplate = nullptr;
    engine::GameObject* firstTarget = nullptr;
    engine::GameObject* secondTarget = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* ScoreText = nullptr;
    engine::Image* countDownBar = nullptr;
    engine::Text* countdownText = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::Text* countShuffeTxt = nullptr;
    float addTimeSeconds = 30.0f;
    engine::Color colorPress{1.0f, 0.55f, 0.1f, 1.0f};

    CellPositions cellsPos;
    engine::Vec2 reportedScreen;  // the screen size of the last ReportLayout
    int rowNum = 0;
    int colNum = 0;
    float minXPos = 0.0f;
    float minYPos = 0.0f;
    float cellHeight = 0.0f;
    float cellWidth = 0.0f;
    std::shared_ptr<Matrix> matrix;  // the manager's, read only
    GameManager* gameManager = nullptr;
    /// Cell id to card object; ordered, so that walks over the cards are repeatable.
    std::map<int, engine::ObjectHandle<engine::GameObject>> cells;
    /// A card and what it shows, one per inner cell in the order of `cells`, so that an undo
    /// compares the whole board without looking up each card and its components.
    struct CardView {
        Cell cell;
        ItemInfo* info;  // on the card, a child of this view's object: it lives as long
    };
    std::vector<CardView> cardViews;
    GameStrategy gameStrategy = GameStrategy::Normal;

    /// After a failed attempt both point to the same cell: identity, not position, tells.
    std::shared_ptr<const Cell> firstSelectCell;
    std::shared_ptr<const Cell> secondSelectCell;
    std::vector<Cell> cellsOnLine;
    engine::ObjectHandle<engine::GameObject> selectedCard;
    bool hasHint = false;
    /// Where the direction keys are; drawn as an outline while visible.
    BoardCursor cursor;
    engine::LineRenderer* cursorOutline = nullptr;  // made on the cursor's first showing

    /// Called at the end of every Initialize, once the new board is shown. For observers
    /// outside the game (the simulation reports boards through it); empty by default.
    std::function<void()> onInitialized;

  protected:
    /// Finds countdownText on the bar's object or below it, unless it was wired.
    void Awake() override;
    /// Scripted cell taps have no board to land on once the view is gone.
    void OnDestroy() override;
    /// The input step: a press, or Confirm on the cursor, in EnterLevel, not paused, on an
    /// inner cell. Before it the direction keys move the cursor and the mouse or a touch
    /// hides it.
    void Update() override;
    /// Hands the keys to the cursor while the game is not paused, to the button focus while
    /// it is. A screen that changed size shows the board at another scale: its layout is
    /// reported again. The cards keep their places in the world, as the picture keeps its shape.
    void LateUpdate() override;

  private:
    void LayOut();
    /// The cell this tick taps: under the press, or the cursor's on Confirm.
    std::optional<Cell> TappedCell(bool cursorWasShown) const;
    std::optional<Cell> PressedCell() const;
    void MoveCursor();
    void DrawCursor();
    /// Traces the board with its cell centres on the screen and aims scripted cell taps there.
    void ReportLayout();
    void Select(const Cell& cell);
    void TryPair();
    void RedrawShifted();
    /// From row (or column) 1 on: the inner cells of one column or of one row.
    enum class Along { Column, Row };
    void RedrawInnerCells(Along along, int index);
    /// Fills again every inner cell whose card does not show the matrix: taking a pair back
    /// changes only the cells its removal and shift touched.
    void RedrawChangedCards();
    /// FillCardToCell for a card already found.
    void FillCard(engine::GameObject& card, ItemInfo& info, int cardType);
    /// What a pair's shift can have changed: columns, rows, or nothing.
    static std::optional<Along> ShiftedAlong(GameStrategy strategy);
    /// Colours the card's frame; a thickness over 1 draws it larger, as a thicker outline.
    void SetFrameColor(engine::GameObject& card, engine::Color color, float thickness = 1.0f) const;
    /// The chosen card's frame: colorPress, or thick and dark with high contrast.
    void ShowChosen(engine::GameObject& card) const;
    void ShowPicture(engine::GameObject& card, int cardType) const;
    void SetLabel(engine::Text* label, std::string_view name, const std::string& text) const;
    engine::GameObject* CardAt(const Cell& cell) const;
    /// Puts a marker on the cell, keeping its z, and starts its blinking afresh.
    void ShowMarker(engine::GameObject* marker, const Cell& cell) const;
    /// Both markers, on the two cells; a hint shows until the board changes.
    void ShowMarkers(const Cell& first, const Cell& second);
    void Reshuffle();
    /// A reward that does nothing once this view is gone (a video can outlast a screen).
    std::function<void()> WhileAlive(void (MapUI::*aid)());
};
