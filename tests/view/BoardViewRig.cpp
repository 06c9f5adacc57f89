/*
 * Builds a game screen without a window and drives it tick by tick for the board view's tests. The
 * constructor creates the scene, StartWith brings the game to a known board, and taps go in as
 * pointer events that the next frame handles. Results are read back from the view's cards, the
 * recording audio device and the trace file. Tap takes its positions from that trace as well, so a
 * board must have been laid out before the first tap.
 */
#include "BoardViewRig.h"

#include <algorithm>
#include <fstream>

#include "audio/SoundBase.h"
#include "board/BaseUtil.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/trace/Trace.h"
#include "game/GameState.h"
#include "game/LeisureModeManager.h"
#include "settings/Settings.h"
#include "view/CardTemplate.h"

namespace view_test {

// The fixed seed makes each run draw the same random numbers. The trace is opened before any
// object exists, so that it can record from the start.
BoardViewRig::BoardViewRig(engine::TextureStore* textures) {
    engine::Random::Seed(20241225);
    std::string error;
    engine::Trace::Open(TraceFile(), error);
    engine::Screen::SetSize(kWidth, kHeight);
    loop.SetInput(&dispatcher);
    engine::World& world = loop.GetWorld();

    engine::GameObject& sounds = world.CreateObject("SoundBase");
    sounds.AddComponent<engine::AudioSource>();
    auto& sound = sounds.AddComponent<SoundBase>();
    sound.click = device.AddClip("click", 0.1);
    sound.getScore = device.AddClip("getScore", 0.1);

    camera = &world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3.6f);

    engine::GameObject& board = world.CreateObject("Board");
    view = &board.AddComponent<MapUI>();
    view->LevelText = &world.CreateObject("Level").AddComponent<engine::Text>();
    view->ScoreText = &world.CreateObject("Score").AddComponent<engine::Text>();
    // The rig's own store serves only when the caller passes none.
    view->cardTemplate =
        &CardTemplate::Create(world.ActiveScene(), textures != nullptr ? *textures : ownTextures);
    engine::GameObject& lineObject = world.CreateObject("Line");
    line = &lineObject.AddComponent<engine::LineRenderer>();
    lineObject.SetActive(false);
    view->line = line;
    view->firstTarget = &world.CreateObject("FirstTarget");
    view->secondTarget = &world.CreateObject("SecondTarget");
    // Both markers start hidden, like the line above.
    for (engine::GameObject* marker : {view->firstTarget, view->secondTarget}) {
        marker->AddComponent<engine::SpriteRenderer>();
        marker->SetActive(false);
    }

    manager = &world.CreateObject("GameManager").AddComponent<LeisureModeManager>();
    manager->mapUI = view;
}

// Runs before any member is destroyed, so the trace file is closed while its folder still exists.
// The save mode is global and would otherwise carry over into the next test.
BoardViewRig::~BoardViewRig() {
    engine::Trace::Close();
    Settings::SetSaveMode(0);
}

// SetCurrent hands back the device it replaces, which is kept so that the destructor can put it
// back.
BoardViewRig::Installed::Installed(engine::PrefsStore& store, engine::AudioDevice& device)
    : previousDevice(engine::AudioDevice::SetCurrent(&device)) {
    engine::Application::SetPreferences(&store);
}

BoardViewRig::Installed::~Installed() {
    engine::Application::SetPreferences(nullptr);
    engine::AudioDevice::SetCurrent(previousDevice);
}

// The game first deals a board of its own; `board` replaces it only after the ticks that lead into
// EnterLevel, of which there are at most 10.
void BoardViewRig::StartWith(const Matrix& board) {
    manager->Initialize(GeneralOptions::Create("difficultLevel", DifficultLevel::Normal, "gameMode",
                                               GameMode::Leisure, "isSavedGame", false),
                        nullptr);
    for (int tick = 0; tick < 10 && manager->CurrentState() != GameState::EnterLevel; ++tick) {
        driver.RunFrames(1);
    }
    *manager->matrix = board;
    // The cards on screen still show the dealt board until they are filled again from the new
    // matrix.
    view->FillCardsToCells();
}

// The size includes the border, so cards belong in rows 1 to 5 and columns 1 to 10.
Matrix BoardViewRig::Board(const std::vector<std::pair<Cell, int>>& pictures) {
    Matrix board(7, 12);
    for (const auto& [cell, picture] : pictures) {
        board[cell] = picture;
    }
    return board;
}

// Starts from the traced position of cell (0, 0) and adds one step per column and row. With cell0
// at (100, 50) and a step of (80, 90), cell (2, 3) is tapped at (100 + 3 * 80, 50 + 2 * 90) =
// (340, 230). The last "board" line is used because the layout may have been traced more than
// once.
void BoardViewRig::Tap(const Cell& cell) {
    const nlohmann::json layout = Events("board").back();
    TapAt(layout["cell0"][0].get<float>() + cell.col * layout["step"][0].get<float>(),
          layout["cell0"][1].get<float>() + cell.row * layout["step"][1].get<float>());
}

// Down and up are both queued before the frame runs, so a single tick sees the whole tap.
void BoardViewRig::TapAt(float x, float y) {
    for (engine::PointerAction action : {engine::PointerAction::Down, engine::PointerAction::Up}) {
        input.Push(engine::PointerEvent{action, {x, y}, engine::PointerDevice::Mouse, 0});
    }
    driver.RunFrames(1);
}

// Looks the card up by the id the cell has at the view's current board size; null when the view
// holds no card for it.
engine::GameObject* BoardViewRig::Card(const Cell& cell) const {
    const auto found = view->cells.find(BaseUtil::GetCellId(cell, view->rowNum, view->colNum));
    return found != view->cells.end() ? found->second.Get() : nullptr;
}

// The frame is the card's first child. The cell must have a card, since the result of Card is used
// directly.
engine::Color BoardViewRig::FrameColor(const Cell& cell) const {
    return Card(cell)
        ->GetTransform()
        .GetChild(0)
        .Object()
        .GetComponent<engine::SpriteRenderer>()
        ->GetColor();
}

// Counts every playback since the rig was built, so a test that wants one action's sounds compares
// the count before and after.
int BoardViewRig::PlayedCount(std::string_view clip) const {
    return static_cast<int>(std::ranges::count_if(
        device.Played(), [clip](const auto& playback) { return playback.clip == clip; }));
}

// Reads the whole file anew on each call, one JSON object per line, and keeps matches in the order
// they were written; back() on the result is therefore the latest.
std::vector<nlohmann::json> BoardViewRig::Events(std::string_view event) const {
    std::ifstream file(TraceFile());
    std::vector<nlohmann::json> found;
    for (std::string text; std::getline(file, text);) {
        nlohmann::json line = nlohmann::json::parse(text);
        if (line["event"] == event) {
            found.push_back(std::move(line));
        }
    }
    return found;
}

}  // namespace view_test
