// The rules by which games change a mode's statistics, and their stored form.
#include "game/StatsRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace {

// Applies starts, losses and reports to an empty StatsRecord and checks the totals, bests and
// recent games that result. A report to Add carries the figures to be added, the game's id with
// its score, and the level; the id decides whether a recent entry is updated or a new one made.
// The remaining tests turn records into a list of integers and back, and check that lists no
// record could give are refused.
GameFigures Pairs(int pairs) {
    GameFigures figures;
    figures.pairsRemoved = pairs;
    return figures;
}

struct RecordRuleCase {
    const char* name;
    std::function<void(StatsRecord&)> play;
    std::function<void(const StatsRecord&)> check;
};

const RecordRuleCase kRecordRules[] = {
    {"a start counts a game played and nothing else", [](StatsRecord& r) { r.CountStart(); },
     [](const StatsRecord& r) {
         // Comparing whole records catches a change to any other field.
         StatsRecord expected;
         expected.gamesPlayed = 1;
         EXPECT_EQ(r, expected);
     }},
    {"reports of one game add up and keep one recent entry with the latest score",
     [](StatsRecord& r) {
         // Both reports have id 7, so the pairs add up to 3 + 2 = 5 while the single entry takes
         // the later score, 500.
         r.Add(Pairs(3), {7, 300}, 1);
         r.Add(Pairs(2), {7, 500}, 2);
     },
     [](const StatsRecord& r) {
         EXPECT_EQ(r.totals.pairsRemoved, 5);
         EXPECT_EQ(r.recent, (std::vector<RecentGame>{{7, 500}}));
         EXPECT_EQ(r.bestScore, 500);
         EXPECT_EQ(r.bestLevel, 2);
     }},
    {"a worse game keeps the best score and level",
     [](StatsRecord& r) {
         r.Add({}, {1, 900}, 5);
         r.Add({}, {2, 100}, 1);
     },
     [](const StatsRecord& r) {
         EXPECT_EQ(r.bestScore, 900);
         EXPECT_EQ(r.bestLevel, 5);
         EXPECT_EQ(r.recent, (std::vector<RecentGame>{{1, 900}, {2, 100}}));
     }},
    {"the oldest game goes once more than 20 are kept",
     [](StatsRecord& r) {
         // With 22 games and room for 20, ids 1 and 2 drop out and id 3 with score 30 comes first.
         for (int id = 1; id <= 22; ++id) {
             r.Add({}, {id, id * 10}, 1);
         }
     },
     [](const StatsRecord& r) {
         // Stops here on a wrong size, since front() and back() on an empty list are undefined.
         ASSERT_EQ(r.recent.size(), StatsRecord::kRecentGames);
         EXPECT_EQ(r.recent.front(), (RecentGame{3, 30}));
         EXPECT_EQ(r.recent.back(), (RecentGame{22, 220}));
     }},
    {"an older game reported again is updated where it is",
     [](StatsRecord& r) {
         r.Add({}, {1, 10}, 1);
         r.Add({}, {2, 20}, 1);
         // Game 1 gets its new score but keeps its place ahead of game 2.
         r.Add({}, {1, 70}, 1);
     },
     [](const StatsRecord& r) {
         EXPECT_EQ(r.recent, (std::vector<RecentGame>{{1, 70}, {2, 20}}));
     }},
    {"losses count apart from games played",
     [](StatsRecord& r) {
         r.CountStart();
         r.CountStart();
         r.CountLoss();
     },
     [](const StatsRecord& r) {
         EXPECT_EQ(r.gamesPlayed, 2);
         EXPECT_EQ(r.gamesLost, 1);
     }},
    {"totals stop at the int's limit",
     [](StatsRecord& r) {
         // The second report would carry the sum 4 past INT_MAX; the total must stay at the limit,
         // not wrap.
         r.Add(Pairs(INT_MAX - 1), {1, 0}, 1);
         r.Add(Pairs(5), {1, 0}, 1);
     },
     [](const StatsRecord& r) { EXPECT_EQ(r.totals.pairsRemoved, INT_MAX); }},
};

TEST(StatsRecordTest, GamesChangeTheRecordByTheRules) {
    for (const RecordRuleCase& rule : kRecordRules) {
        SCOPED_TRACE(rule.name);
        StatsRecord record;
        rule.play(record);
        rule.check(record);
    }
}

TEST(StatsRecordTest, EveryFieldSurvivesItsStoredForm) {
    StatsRecord record;
    record.gamesPlayed = 9;
    record.gamesLost = 4;
    record.bestScore = 2500;
    record.bestLevel = 6;
    int value = 100;
    // Each figure gets its own value, from 100 up, so two fields swapped in the stored form would
    // show. A figure is covered only if it is listed in kFields.
    for (int GameFigures::*field : GameFigures::kFields) {
        record.totals.*field = value++;
    }
    record.recent = {{3, 700}, {5, 0}, {8, 2500}};
    EXPECT_EQ(StatsRecord::Decode(record.Encode()), record);
    EXPECT_EQ(StatsRecord::Decode(StatsRecord{}.Encode()), StatsRecord{});
}

TEST(StatsRecordTest, ValuesNoRecordGivesAreRefused) {
    StatsRecord oneGame;
    oneGame.recent = {{1, 2}};
    const std::vector<int32_t> good = oneGame.Encode();
    std::vector<int32_t> tooMany = StatsRecord{}.Encode();
    // Ids 0 to 20 make 21 entries of two values each, one game more than a record keeps.
    for (int id = 0; id <= static_cast<int>(StatsRecord::kRecentGames); ++id) {
        tooMany.insert(tooMany.end(), {id, 0});
    }
    std::vector<int32_t> negative = good;
    negative[2] = -1;
    // Besides the empty list, two are cut short: one to 9 values, the other by its last value,
    // which leaves the final game incomplete.
    const std::vector<std::vector<int32_t>> refused = {
        {},
        std::vector<int32_t>(good.begin(), good.begin() + 9),
        std::vector<int32_t>(good.begin(), good.end() - 1),
        tooMany,
        negative,
    };
    for (const std::vector<int32_t>& values : refused) {
        EXPECT_FALSE(StatsRecord::Decode(values).has_value()) << values.size() << " values";
    }
}

}  // namespace
