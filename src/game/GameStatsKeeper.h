// The statistics of the game in play, from its first board to its end.
#pragma once

#include "board/DifficultLevel.h"
#include "game/GameFigures.h"
#include "game/GameMode.h"
#include "game/RunningGame.h"

/// Keeps the mode's record in the store up to date with one game. A game counts as played
/// when it starts (Begin); from then on each Report adds only what it did since the one
/// before, and the running record beside its save remembers what was added, so a game left
/// and continued later (Resume) is one game, its earlier part neither lost nor counted twice.
class GameStatsKeeper {
  public:
    /// A new game: counted as played at once, with an id of its own.
    void Begin(GameMode mode, DifficultLevel difficulty);
    /// A continued game of the current save mode. Without a running record of that mode and
    /// difficulty (a save older than the statistics, or kept across a reset) it counts as a
    /// game started now.
    void Resume(GameMode mode, DifficultLevel difficulty);

    /// Adds to one of the game's figures; nothing outside a game.
    void Count(int GameFigures::*figure, int amount = 1);
    void AddPlayTime(double seconds);

    /// Adds what the game did since the last report to its record, with its score and level
    /// now; nothing outside a game.
    void Report(int score, int level);
    /// The game is lost: a last report and the loss counted, once for the game (its save
    /// stays, and may be continued only to be lost again). Nothing more is counted until the
    /// next Begin or Resume.
    void End(int score, int level);

    bool Running() const { return running; }
    /// The figures of the whole game so far, its earlier parts included.
    GameFigures Figures() const;

  private:
    GameMode mode = GameMode::Leisure;
    DifficultLevel difficulty = DifficultLevel::Normal;
    RunningGame game;
    GameFigures figures;
    double seconds = 0.0;
    bool running = false;
};
