/*
 * Starts a headless game session on a software canvas and drives it tick by tick for the
 * benchmarks. The constructor builds the canvas, then the session that uses its textures, then the
 * driver that runs the session's loop; the destructor takes them down in reverse. The waiting
 * methods all go through TickUntil, which tests a condition on the loader or the game manager
 * between ticks. Input goes in as script lines queued for coming ticks, so it takes effect only
 * once the screen is ticked again.
 */
#include "PlayingScreen.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <variant>

#include "GameIdentity.h"
#include "RunOptions.h"
#include "ads/AdNetwork.h"
#include "board/BaseUtil.h"
#include "board/Random.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "scenes/GameModeScene.h"
#include "screens/SceneManager.h"
#include "view/MapUI.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr uint64_t kSeed = 5;
// 3600 ticks, a minute at 60 ticks a second.
constexpr uint64_t kMostTicks = 60 * 60;

std::filesystem::path FreshDataDir() {
    // mkdtemp writes the folder's name over the six X's, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/pairline-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("cannot make a data folder under /tmp");
    }
    return pattern;
}

// Hands back the sink that was in place, which the destructor restores.
engine::Log::Sink Silence() {
    return engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

}  // namespace

PlayingScreen::PlayingScreen(const std::string& scene, DifficultLevel difficulty)
    : previousSink(Silence()), dataDir(FreshDataDir()), difficulty(difficulty) {
    // The rules and the engine draw from one sequence, as in the game.
    Random::SetSource({&engine::Random::Range, &engine::Random::Seed});
    if (!GameIdentity::Install()) {
        throw std::runtime_error("no asset folder");
    }
    // Comes after Install, whose failure means there is no asset folder to read from.
    canvas = engine::SoftwareCanvas::Create(kWidth, kHeight, engine::Resources::AssetDir());
    RunOptions options;
    options.headless = true;
    options.seed = kSeed;
    options.dataDir = dataDir.string();
    options.scene = scene;
    options.difficulty = difficulty;
    session = GameSession::Start(options, canvas->Textures());
    if (!session) {
        throw std::runtime_error("the game session did not start");
    }
    engine::Screen::SetSize(kWidth, kHeight);
    AdNetwork::Instance().SetLatency(AdNetwork::Milliseconds(0));
    driver = std::make_unique<engine::HeadlessDriver>(session->Loop());
}

PlayingScreen::~PlayingScreen() {
    // The driver refers to the session's loop and the session to the canvas's textures, so each
    // user goes before what it uses. The data folder is removed once the session has ended, and
    // the log stays silent until all of that is done.
    driver.reset();
    session.reset();
    canvas.reset();
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    engine::Log::SetSink(previousSink);
}

// Only places the request; the load itself needs ticks, as in RunUntilScreenStarted.
void PlayingScreen::RequestLoad(const std::string& scene) {
    GameModeScene::Open(World(), scene, difficulty);
}

uint64_t PlayingScreen::RunUntilScreenStarted() {
    using Zarn::Core::SceneManagerState;
    const Zarn::Core::SceneManager& loader = *Zarn::Core::SceneManager::Instance;
    // The request waits a tick before the transition starts.
    uint64_t ticks = TickUntil([&] { return loader.state == SceneManagerState::InTransition; });
    // Waiting for Normal alone would end at once, since the loader is still in that state just
    // after the request. The three waits add up: 1, 20 and 2 ticks return 23.
    ticks += TickUntil([&] { return loader.state == SceneManagerState::Normal; });
    return ticks + TickUntil([this] {
               const GameManager* manager = FindManager();
               return manager != nullptr && manager->CurrentState() != GameState::Entry;
           });
}

void PlayingScreen::RunUntilLoaded(const std::string& scene) {
    const Zarn::Core::SceneManager& loader = *Zarn::Core::SceneManager::Instance;
    TickUntil([&] {
        // The name is tested too, because the loader can also be in Normal before this load has
        // begun.
        return World().ActiveSceneName() == scene &&
               loader.state == Zarn::Core::SceneManagerState::Normal;
    });
}

void PlayingScreen::SetPreference(std::string_view key, int value) {
    engine::Application::Preferences()->SetInt(key, value);
}

void PlayingScreen::RunUntilPlaying() {
    TickUntil([this] {
        // Looked up anew for each test, since a load can bring in another manager; null just means
        // ticking on.
        const GameManager* manager = FindManager();
        return manager != nullptr && manager->CurrentState() == GameState::EnterLevel;
    });
}

// The condition is tested before the first tick, so one that already holds returns 0. It is also
// tested before the limit, so one met by the last allowed tick still counts.
uint64_t PlayingScreen::TickUntil(const std::function<bool()>& done) {
    uint64_t ticks = 0;
    while (!done()) {
        if (ticks == kMostTicks) {
            throw std::runtime_error("the screen did not get there in a minute of game time");
        }
        Tick();
        ++ticks;
    }
    return ticks;
}

void PlayingScreen::Draw() {
    canvas->Render(World());
}

void PlayingScreen::Script(const std::string& lines) {
    // All lines are parsed before any event is queued, so a bad line throws with nothing pushed.
    engine::InputScript::ParseResult parsed = engine::InputScript::Parse(lines);
    if (const auto* error = std::get_if<engine::InputScriptError>(&parsed)) {
        throw std::runtime_error(error->Describe());
    }
    // The script counts ticks from the start of the run; these lines count from now.
    engine::Input& input = session->GetInput();
    const uint64_t now = engine::Time::FrameCount();
    for (const engine::ScriptedEvent& scripted : std::get<engine::InputScript>(parsed).Events()) {
        // At frame count 250, a line for frame 1 is queued for 251.
        input.PushAt(now + scripted.frame, scripted.event);
    }
}

void PlayingScreen::StartRemoval() {
    const GameManager& manager = Manager();
    // First() is dereferenced below, so an empty set has to be ruled out here.
    if (manager.currentPairCellIds.Empty()) {
        throw std::runtime_error("the board has no pair");
    }
    const MapUI& view = *World().Find("MapUI")->GetComponent<MapUI>();
    const auto [firstId, secondId] = *manager.currentPairCellIds.First();
    // The pair holds cell ids; the board's row and column counts turn them into the positions the
    // script needs.
    const Cell first = BaseUtil::GetCellById(firstId, view.rowNum, view.colNum);
    const Cell second = BaseUtil::GetCellById(secondId, view.rowNum, view.colNum);
    // Large enough for any four ints: each line takes at most 37 characters, so both need 75 bytes
    // with the closing null.
    char lines[96];
    std::snprintf(lines, sizeof lines, "frame 1 cell %d %d\nframe 1 cell %d %d\n", first.row,
                  first.col, second.row, second.col);
    Script(lines);
    // The second tap of a tick waits for the next one.
    TickUntil([this] { return Removing(); });
}

// Null both when the object is absent and when it lacks the component.
GameManager* PlayingScreen::FindManager() {
    engine::GameObject* object = World().Find("GameManager");
    return object != nullptr ? object->GetComponent<GameManager>() : nullptr;
}

GameManager& PlayingScreen::Manager() {
    GameManager* manager = FindManager();
    if (manager == nullptr) {
        throw std::runtime_error("the screen has no game manager");
    }
    return *manager;
}
