/*
 * Folds one game's figures into the stored record of its mode and difficulty: the figures cover
 * the whole game, and a report adds only what they gained since the last one. Begin or Resume must
 * come first, since counting and reporting do nothing while no game runs. The same progress goes
 * into the running record, from which Resume picks the game up again.
 */
#include "game/GameStatsKeeper.h"

#include "game/StatsStore.h"

void GameStatsKeeper::Begin(GameMode gameMode, DifficultLevel difficultLevel) {
    mode = gameMode;
    difficulty = difficultLevel;
    StatsRecord record = StatsStore::Read(mode, difficulty);
    record.CountStart();
    StatsStore::Write(mode, difficulty, record);
    game = {.gameId = StatsStore::NewGameId(),
            .gameMode = static_cast<int>(mode),
            .difficultLevel = static_cast<int>(difficulty),
            .reported = {}};
    figures = {};
    seconds = 0.0;
    running = true;
    // Stored at once with nothing reported, so a game left before its first report is still found
    // by Resume instead of being counted as a second start.
    StatsStore::WriteRunningGame(game);
}

void GameStatsKeeper::Resume(GameMode gameMode, DifficultLevel difficultLevel) {
    const std::optional<RunningGame> saved = StatsStore::ReadRunningGame();
    if (!saved || saved->gameMode != static_cast<int>(gameMode) ||
        saved->difficultLevel != static_cast<int>(difficultLevel)) {
        Begin(gameMode, difficultLevel);
        return;
    }
    mode = gameMode;
    difficulty = difficultLevel;
    game = *saved;
    figures = saved->reported;
    // The clock goes on from the reported time, so with 40 seconds reported and 55 now the next
    // report adds 15.
    seconds = figures.secondsPlayed;
    running = true;
}

void GameStatsKeeper::Count(int GameFigures::*figure, int amount) {
    if (running) {
        figures.*figure += amount;
    }
}

void GameStatsKeeper::AddPlayTime(double played) {
    if (running) {
        seconds += played;
    }
}

GameFigures GameStatsKeeper::Figures() const {
    GameFigures now = figures;
    // The fraction is cut only in the copy: 59.7 reads as 59, and the 0.7 stays in seconds to
    // count later.
    now.secondsPlayed = static_cast<int>(seconds);
    return now;
}

void GameStatsKeeper::Report(int score, int level) {
    if (!running) {
        return;
    }
    const GameFigures now = Figures();
    StatsRecord record = StatsStore::Read(mode, difficulty);
    record.Add(now.Since(game.reported), {game.gameId, score}, level);
    StatsStore::Write(mode, difficulty, record);
    game.reported = now;
    StatsStore::WriteRunningGame(game);
}

void GameStatsKeeper::End(int score, int level) {
    // Must run while running is still set, or the last figures would not be added.
    Report(score, level);
    if (!running) {
        return;
    }
    if (game.lost == 0) {
        StatsRecord record = StatsStore::Read(mode, difficulty);
        record.CountLoss();
        StatsStore::Write(mode, difficulty, record);
        game.lost = 1;
        StatsStore::WriteRunningGame(game);
    }
    running = false;
}
