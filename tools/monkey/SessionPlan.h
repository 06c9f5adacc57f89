// Which game a monkey session plays: its seed, scene and difficulty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Session `index` of a monkey run: the scenes a player can reach, each at both
/// difficulties where it has any, take turns.
struct SessionPlan {
    uint64_t seed = 0;
    std::string scene;
    std::string difficulty;
    int events = 0;

    static SessionPlan For(uint64_t runSeed, int index, int events);
    /// The game's options for this session, as `pairline --headless` takes them.
    std::vector<std::string> GameArguments() const;
    /// "Home", "TimeModeScene hard", for the report.
    std::string Describe() const;
};
