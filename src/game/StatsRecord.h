// The statistics of one mode at one difficulty, and how a game changes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/GameFigures.h"

/// One game's latest score, by the id it got when it started.
struct RecentGame {
    int gameId = 0;
    int score = 0;

    bool operator==(const RecentGame&) const = default;
};

struct StatsRecord {
    /// How many games `recent` keeps.
    static constexpr std::size_t kRecentGames = 20;

    int gamesPlayed = 0;
    int gamesLost = 0;
    int bestScore = 0;
    int bestLevel = 0;
    GameFigures totals;
    /// The newest games last, each once.
    std::vector<RecentGame> recent;

    /// A new game starts: it is played from its first board on.
    void CountStart();
    /// A game reports what it did since its last report, with its score and level now. The
    /// game's entry in `recent` is updated in place, so a game reported many times (after
    /// every pair, and once more after it is continued) stays one game.
    void Add(const GameFigures& more, const RecentGame& game, int level);
    void CountLoss();

    /// The stored form: the four counts, the totals in GameFigures' order, then each recent
    /// game's id and score.
    std::vector<int32_t> Encode() const;
    /// None for values no Encode gives (too short, odd, too many games, negative).
    static std::optional<StatsRecord> Decode(std::span<const int32_t> values);

    bool operator==(const StatsRecord&) const = default;
};
