// What one run of the kill loop does: a seeded choice of game, kill moment and signal.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct RunPlan {
    int run;  // from 1
    int saveMode;
    bool continues;                 // the killed run itself continues the saved game
    std::vector<std::string> args;  // of `pairline`, from "simulate" on
    std::chrono::microseconds delay;
    int signal;

    /// The plan of run `run` of a loop seeded with `seed`: the same two numbers give the same
    /// plan whatever ran before it, so the first K runs of a seed repeat with --runs K.
    /// A short game's delay is spread evenly on a log scale from 2 ms to a quarter of
    /// `maxDelay`, so that kills land in start-up, in play and in the save at the end alike;
    /// a long game's evenly up to `maxDelay`, for its timed writes.
    static RunPlan Make(std::uint64_t seed, int run, const std::filesystem::path& dataDir,
                        std::chrono::microseconds maxDelay);

    /// The check that follows: continue this save mode's game for a few pairs.
    std::vector<std::string> ContinueArgs(const std::filesystem::path& dataDir) const;

    /// "run 7: pairline simulate ... killed by SIGKILL after 12.3 ms", for the report.
    std::string Describe() const;
};
