/*
 * Builds the objects of a simulated game in code and connects them to the log. The manager is made
 * first because the view's callbacks and the bot refer to it, and the manager in turn gets a
 * pointer to the view. From then on the log is fed in two ways: the view and manager call the
 * functions set here for boards and reshuffles, while the bot writes pairs itself and releases
 * held level lines.
 */
#include "SimulationScene.h"

#include "SimulationLog.h"
#include "audio/AudioHolders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/ChallengeModeManager.h"
#include "game/GameState.h"
#include "game/LeisureModeManager.h"
#include "game/SurvivalModeManager.h"
#include "game/TimeModeManager.h"
#include "view/MapUI.h"

namespace {

GameManager& AddManager(engine::GameObject& object, GameMode mode) {
    switch (mode) {
        case GameMode::Time:
            return object.AddComponent<TimeModeManager>();
        case GameMode::Challenge:
            return object.AddComponent<ChallengeModeManager>();
        case GameMode::Survival:
            return object.AddComponent<SurvivalModeManager>();
        // Leisure leaves the switch and shares the return below, so a value outside the
        // enumerators also gets a manager.
        case GameMode::Leisure:
            break;
    }
    return object.AddComponent<LeisureModeManager>();
}

/// A board given while the saved game loads is the restored one and complete at once; any
/// other starts a level, whose line waits until the level is set up.
void ReportBoards(MapUI& view, const GameManager& manager, SimulationLog& log) {
    // The callback keeps references to the view, the manager and the log, so all three must be
    // alive whenever the view calls it.
    view.onInitialized = [&view, &manager, &log] {
        // The values are read each time report is called, so a held report shows the game at
        // release and not at the moment the view got its board. The return type is spelled out
        // because a braced list gives a lambda no type to deduce.
        auto report = [&view, &manager]() -> BoardReport {
            return {manager.level,       view.gameStrategy,  manager.pairNum,
                    manager.score,       manager.remainTime, manager.SearchNum(),
                    manager.ShuffeNum(), manager.TimeNum(),  *view.matrix};
        };
        if (manager.CurrentState() == GameState::LoadSavedGame) {
            log.Board(SimulationLog::BoardKind::Restore, report());
        } else {
            // The log stores a copy of report. The copy refers to the view and manager themselves
            // and not to this call's locals, so it stays usable after the callback returns.
            log.HoldBoard(report);
        }
    };
}

void ReportReshuffles(GameManager& manager, SimulationLog& log) {
    // The matrix is reached through the manager on each call, so the line shows the board the
    // manager holds at that time.
    manager.onMapReset = [&manager, &log] { log.Reshuffle(*manager.matrix, manager.ShuffeNum()); };
}

}  // namespace

SimulationScene::Objects SimulationScene::Build(engine::Scene& scene, GameMode mode,
                                                const SimulationBot::Plan& plan,
                                                SimulationLog& log) {
    GameManager& manager = AddManager(scene.CreateObject("GameManager"), mode);
    engine::GameObject& board = scene.CreateObject("MapUI");
    MapUI& view = board.AddComponent<MapUI>();
    manager.mapUI = &view;
    ReportBoards(view, manager, log);
    ReportReshuffles(manager, log);
    SimulationBot& bot = board.AddComponent<SimulationBot>(manager, plan, log);
    scene.GetWorld().Instantiate(AudioHolders::SoundTemplate(scene));
    return {&manager, &bot};
}
