/*
 * Updates one record and packs it into a flat list of ints: four counts, the totals, then two
 * values per recent game. Starts and losses are counted apart from Add, so Add can run many times
 * for one game without changing them.
 */
#include "game/StatsRecord.h"

#include <algorithm>

#include "game/SaturatingAdd.h"

namespace {

// The length without recent games; a valid list adds an even number of values to it, up to 40.
constexpr std::size_t kHeadSize = 4 + GameFigures::kFields.size();

}  // namespace

void StatsRecord::CountStart() {
    gamesPlayed = SaturatingAdd(gamesPlayed, 1);
}

void StatsRecord::Add(const GameFigures& more, const RecentGame& game, int level) {
    totals = totals.Plus(more);
    // The best values do not fall when a later report brings a lower score, as after a pair is
    // taken back.
    bestScore = std::max(bestScore, game.score);
    bestLevel = std::max(bestLevel, level);
    auto same = std::find_if(recent.begin(), recent.end(), [&game](const RecentGame& entry) {
        return entry.gameId == game.gameId;
    });
    if (same != recent.end()) {
        // The entry keeps its place, so the order is that of each game's first report, and a known
        // game pushes no other out.
        same->score = game.score;
        return;
    }
    recent.push_back(game);
    // One game is added at a time, so dropping the oldest is enough: 21 entries become 20 again.
    if (recent.size() > kRecentGames) {
        recent.erase(recent.begin());
    }
}

void StatsRecord::CountLoss() {
    gamesLost = SaturatingAdd(gamesLost, 1);
}

std::vector<int32_t> StatsRecord::Encode() const {
    std::vector<int32_t> values{gamesPlayed, gamesLost, bestScore, bestLevel};
    totals.AppendTo(values);
    for (const RecentGame& game : recent) {
        values.push_back(game.gameId);
        values.push_back(game.score);
    }
    return values;
}

std::optional<StatsRecord> StatsRecord::Decode(std::span<const int32_t> values) {
    // The length test must come first: the sizes are unsigned, so the subtraction would wrap round
    // for a shorter list.
    const bool fits = values.size() >= kHeadSize && (values.size() - kHeadSize) % 2 == 0 &&
                      (values.size() - kHeadSize) / 2 <= kRecentGames &&
                      std::all_of(values.begin(), values.end(), [](int32_t v) { return v >= 0; });
    if (!fits) {
        return std::nullopt;
    }
    StatsRecord record;
    record.gamesPlayed = values[0];
    record.gamesLost = values[1];
    record.bestScore = values[2];
    record.bestLevel = values[3];
    record.totals = GameFigures::ReadFrom(values, 4);
    for (std::size_t next = kHeadSize; next < values.size(); next += 2) {
        record.recent.push_back({values[next], values[next + 1]});
    }
    return record;
}
