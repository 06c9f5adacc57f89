/*
 * Calls the analytics hook with each event text in the suite and checks that a log capture opened
 * just before the call stays empty.
 */
#include "ads/Analytics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"

namespace {

// The operand is checked, not run: the build stops if the call, or making its argument, may throw.
static_assert(noexcept(Analytics::LogEvent("")), "the game calls it without guarding");

class AnalyticsTest : public ::testing::TestWithParam<std::string> {};

// The hook stays silent: a player choice must not show up in the game's log.
TEST_P(AnalyticsTest, LogsNothing) {
    engine::LogCapture capture;
    Analytics::LogEvent(GetParam());
    EXPECT_TRUE(capture.Entries().empty());
}

// The empty text at the end must be as silent as a real event.
INSTANTIATE_TEST_SUITE_P(GameEvents, AnalyticsTest,
                         ::testing::Values("Player watch ads to search",
                                           "Player not watch ads to search",
                                           "Player watch ads to refresh",
                                           "Player not watch ads to refresh",
                                           "Player watch ads to change theme",
                                           "Player not watch ads to change theme", ""));

}  // namespace
