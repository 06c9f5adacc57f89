/*
 * Plays a game as one coroutine that waits until play is allowed, thinks, removes a pair, lets the
 * removal's game time pass and then settles the result. The manager holds the game state:
 * RemovePair moves it to Matching and FinishPair moves it back to EnterLevel unless the manager's
 * own check has already changed it. The loop ends when the finished flag is set, either by
 * FinishPair at a limit or by Play when RemovePair returns false.
 */
#include "SimulationBot.h"

#include <vector>

#include "SimulationLog.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "game/GameManager.h"

SimulationBot::SimulationBot(GameManager& manager, const Plan& plan, SimulationLog& log)
    : manager(manager), plan(plan), log(log) {}

void SimulationBot::Start() {
    playing = StartRoutine(Play());
    started = true;
}

bool SimulationBot::Finished() const {
    // A routine that ended early (an error escaped it) plays no more either.
    return finished || (started && !playing.IsRunning());
}

bool SimulationBot::MayPlay() const {
    return manager.CurrentState() == GameState::EnterLevel && !manager.isPause;
}

engine::Routine SimulationBot::Play() {
    while (!finished) {
        co_await engine::WaitUntil{[this] { return MayPlay(); }};
        if (plan.think > 0.0) {
            co_await engine::WaitForSeconds{plan.think};
            if (!MayPlay()) {
                continue;  // the game moved on while the bot was thinking
            }
        }
        // The level is read before the removal because the check in FinishPair can move the game
        // to the next one.
        const int levelBefore = manager.level;
        if (!RemovePair()) {
            finished = true;
            break;
        }
        // The board view's removal: the line, the quarter turn, then three single frames.
        co_await engine::WaitForSeconds{0.05};
        co_await engine::WaitForSeconds{0.2};
        for (int frame = 0; frame < 3; ++frame) {
            co_await engine::NextFrame{};
        }
        FinishPair(levelBefore);
    }
}

bool SimulationBot::RemovePair() {
    const std::optional<ChosenPair> pair =
        PairPicker::Pick(plan.bot, *manager.matrix, manager.currentPairCellIds);
    if (!pair) {
        // Only a restored board can be stuck here; the player would need the shuffle control.
        engine::Log::Warning("SimulationBot::Play : no joinable pair on the board; the bot stops");
        return false;
    }
    // The path is taken while both cells are still on the board, since DoPair changes the matrix.
    const std::vector<Cell> path = manager.CheckPairTwoCell(pair->a, pair->b);
    if (path.empty()) {
        engine::Log::Warning("SimulationBot::Play : " + pair->a.ToString() + "-" +
                             pair->b.ToString() + " cannot be joined; the bot stops");
        return false;
    }
    // Matching is requested only once a path is known, so both early returns leave the manager's
    // state as it was.
    manager.StateMachineChange(GameState::Matching, nullptr);
    manager.DoPair(pair->a, pair->b);
    // The report refers to the live matrix, so it has to come after DoPair to show the board, pair
    // count and score that the removal left.
    log.Pair({pair->a, pair->b, path, *manager.matrix, manager.pairNum, manager.score});
    return true;
}

void SimulationBot::FinishPair(int levelBefore) {
    // The check comes before the release because it may start a new level and have its board held;
    // the release then writes that line after the level is set up.
    manager.CheckGameState();
    log.ReleaseHeldBoard();
    if (manager.CurrentState() == GameState::Matching) {
        manager.StateMachineChange(GameState::EnterLevel, nullptr);
    }
    ++pairsPlayed;
    if (manager.level > levelBefore) {
        ++levelsCleared;
    }
    // An unset limit adds false. With pairs set to 3, the third call counts 3 and ends the loop.
    finished = (plan.pairs && pairsPlayed >= *plan.pairs) ||
               (plan.levels && levelsCleared >= *plan.levels);
}
