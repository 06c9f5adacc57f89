// The events of a `pairline simulate --continue` run that the kill loop judges.
#pragma once

#include <filesystem>

struct SimulateOutput {
    bool restored = false;  // a "restore" event came
    int restoredLevel = 0;
    double restoredTime = 0;  // remainTime of the restored game
    int pairs = 0;
    bool ended = false;  // an "end" event came
    bool lost = false;   // it said the game was lost

    /// Reads the JSON Lines in `file`; lines that are not JSON objects are skipped.
    static SimulateOutput Read(const std::filesystem::path& file);

    /// A finished game that came back: restored past level 1 with no time left and lost
    /// before the bot could make a pair.
    bool LostAtOnce() const {
        return restored && restoredLevel > 1 && restoredTime == 0 && pairs == 0 && lost;
    }
};
