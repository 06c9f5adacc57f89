// Where the statistics live in the preference store, and under which keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/DifficultLevel.h"
#include "game/GameMode.h"
#include "game/RunningGame.h"
#include "game/StatsRecord.h"

/// Each key holds an int array in the store's int array encoding (see StatsRecord and
/// RunningGame for the order). A value that is absent or damaged reads as nothing kept yet.
/// Without an installed store reads give nothing and writes are dropped.
class StatsStore {
  public:
    /// Followed by the mode's and the difficulty's names: "StatsLeisureNormal".
    static constexpr std::string_view RECORD = "Stats";
    /// Followed by the save mode: "StatsGame0".
    static constexpr std::string_view RUNNING_GAME = "StatsGame";
    /// An int: the id of the game started last, so that every game gets an id of its own.
    static constexpr std::string_view LAST_GAME_ID = "StatsLastGame";

    static std::string RecordKey(GameMode mode, DifficultLevel difficulty);
    static StatsRecord Read(GameMode mode, DifficultLevel difficulty);
    static void Write(GameMode mode, DifficultLevel difficulty, const StatsRecord& record);

    /// The running game of the current save mode.
    static std::optional<RunningGame> ReadRunningGame();
    static void WriteRunningGame(const RunningGame& game);

    /// A new game's id, one more than the last.
    static int NewGameId();

    /// Forgets every record and the running games of both save modes, and writes the store
    /// at once. The game ids go on counting, so no recent game can be taken for another.
    static void ResetAll();
};
