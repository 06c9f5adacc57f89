#include "SimulateCommand.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "GameSession.h"
#include "SimulationLog.h"
#include "SimulationScene.h"
#include "engine/app/Application.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/PngSizeTextureStore.h"
#include "flow/GeneralOptions.h"
#include "game/GameManager.h"
#include "game/SavedGameCheck.h"
#include "game/StoredGame.h"
#include "scenes/SceneCatalog.h"
#include "settings/Settings.h"

namespace {

constexpr int kMaxHours = static_cast<int>(SimulateCommand::kMaxGameSeconds / 3600);

struct GameChoice {
    GameMode mode;
    DifficultLevel difficulty;
};

int Fail(const std::string& problem) {
    std::fprintf(stderr, "pairline simulate: %s\n", problem.c_str());
    return 1;
}

/// As the home screen's play action: a new game plays the options' mode and difficulty; a
/// continued one needs a saved game that passes the check and plays its mode and difficulty
/// unless the options name them. Nothing is written to the store here.
std::optional<GameChoice> ChooseGame(const SimulateOptions& options, std::string& problem) {
    if (!options.continueGame) {
        return GameChoice{options.mode.value_or(GameMode::Leisure),
                          options.difficulty.value_or(DifficultLevel::Normal)};
    }
    const std::string none =
        "no saved game to continue in save mode " + std::to_string(options.saveMode);
    if (Settings::HasSave() != 1) {
        problem = none;
        return std::nullopt;
    }
    const StoredGame saved = StoredGame::Read();
    if (const std::string damage = SavedGameCheck::Problem(saved, options.mode, options.difficulty);
        !damage.empty()) {
        problem = none + ": " + damage;
        return std::nullopt;
    }
    return GameChoice{options.mode.value_or(*saved.Mode()),
                      options.difficulty.value_or(*saved.Difficulty())};
}

/// Ticks until the game is lost, the bot has stopped, the output fails, the application
/// quits or the time is up.
EndReport PlayToTheEnd(engine::GameLoop& loop, const GameManager& manager, const SimulationBot& bot,
                       const SimulationLog& log) {
    engine::HeadlessDriver driver(loop);
    while (manager.CurrentState() != GameState::EndGame && !bot.Finished() && !log.Failed() &&
           !loop.QuitRequested()) {
        if (engine::Time::Now() >= SimulateCommand::kMaxGameSeconds) {
            engine::Log::Warning("SimulateCommand::Run : stopped after " +
                                 std::to_string(kMaxHours) +
                                 " hours of game time, the longest a run may take");
            break;
        }
        driver.RunFrames(1);
    }
    return {.lost = manager.CurrentState() == GameState::EndGame,
            .level = manager.level,
            .score = manager.score,
            .remainTime = manager.remainTime,
            .saved = false};  // known once the store has been flushed
}

}  // namespace

int SimulateCommand::Run(const SimulateOptions& options, std::FILE* output) {
    engine::PngSizeTextureStore textures;
    RunOptions sessionOptions;
    sessionOptions.seed = options.seed;
    sessionOptions.dataDir = options.dataDir;
    // No ads: the ad facade is never initialised either, so a seed repeats a run exactly.
    sessionOptions.ads = AdNetworkMode::Off;
    const std::unique_ptr<GameSession> session = GameSession::Start(sessionOptions, textures);
    Settings::SetSaveMode(options.saveMode);
    std::string problem;
    const std::optional<GameChoice> choice = ChooseGame(options, problem);
    if (!choice) {
        return Fail(problem);
    }

    SimulationLog log(output);
    const SimulationBot::Plan plan{options.bot, options.think, options.pairs, options.levels};
    SimulationScene::Objects game;
    engine::World& world = session->Loop().GetWorld();
    world.RegisterScene(SimulationScene::kName, [&](engine::Scene& scene) {
        game = SimulationScene::Build(scene, choice->mode, plan, log);
    });
    world.LoadScene(SimulationScene::kName);
    // The game screen hands its manager the options one tick after the scene has loaded.
    engine::HeadlessDriver(session->Loop()).RunFrames(1);
    game.manager->Initialize(
        GeneralOptions::Create("difficultLevel", choice->difficulty, "gameMode", choice->mode,
                               "isSavedGame", options.continueGame),
        nullptr);
    if (!options.continueGame) {
        // Only now that the first board is stored beside it: the two are written together,
        // so the flag never stands beside the board of an older, lost game.
        Settings::SetHasSave(1);
    }
    log.ReleaseHeldBoard();
    EndReport end = PlayToTheEnd(session->Loop(), *game.manager, *game.bot, log);

    // Leaving the screen destroys the manager, which saves the game.
    world.LoadScene(SceneCatalog::kEmpty);
    engine::PrefsStore& store = *engine::Application::Preferences();
    end.saved = store.Flush();
    log.End(end);
    if (std::fflush(output) != 0 || log.Failed()) {
        return Fail(std::string("cannot write the events: ") + std::strerror(errno));
    }
    if (!end.saved) {
        return Fail("the game could not be saved in " + store.FilePath().string());
    }
    return 0;
}
