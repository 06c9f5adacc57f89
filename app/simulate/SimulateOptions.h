// The options of `pairline simulate`: which game to play, how the bot plays, when to stop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/DifficultLevel.h"
#include "board/PairPicker.h"
#include "game/GameMode.h"

namespace CLI {
class App;
}

/// One simulated game. The mode and difficulty are left empty when not given: a new game
/// then plays Leisure on Normal, a continued one the saved game's.
struct SimulateOptions {
    std::optional<GameMode> mode;
    std::optional<DifficultLevel> difficulty;
    std::optional<uint64_t> seed;
    BotKind bot = BotKind::First;
    /// Seconds of game time the bot waits in the playing state before each pair.
    double think = 0.5;
    /// Stop after this many pairs or cleared levels; none to play until the game is lost.
    std::optional<int> pairs;
    std::optional<int> levels;
    /// Where the preferences file lives; empty for the user's data folder.
    std::string dataDir;
    /// Which saved game the run reads and writes: 0 or 1.
    int saveMode = 0;
    /// Start from the saved game instead of a new one.
    bool continueGame = false;

    /// Adds the options, bound to these fields, to `app`; the fields must outlive it.
    void AddTo(CLI::App& app);

    /// Creates the data folder if needed. False, with `problem` set, when the folder cannot
    /// be made or written to.
    [[nodiscard]] bool PrepareDataFolder(std::string& problem) const;
};
