// Texts looked up by key come back as the key with a leading asterisk.
#include "framework/Localization.h"

#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/World.h"

namespace {

using Zarn::Core::Localization;

// Checks that Localization answers with an asterisk and the key whatever the other arguments are,
// that it hands out one shared instance, and that its Load routine runs and ends.
TEST(Localization, EveryTextIsItsKeyMarkedWithAnAsterisk) {
    EXPECT_EQ(Localization::GetText("greeting"), "*greeting");
    EXPECT_EQ(Localization::GetText("", nlohmann::json{{"n", 3}}, 0.5f), "*");
    EXPECT_EQ(Localization::Instance().GetLocalizedText("a b", nlohmann::json::array(), 9.0f),
              "*a b");
    EXPECT_EQ(&Localization::Instance(), &Localization::Instance());
}

TEST(Localization, LoadEndsAfterOneFrame) {
    engine::GameLoop loop;
    const engine::RoutineHandle load =
        loop.GetWorld().Routines().Start(Localization::Instance().Load());
    // Starting the routine does not finish it; the next tick does, even one of zero seconds.
    EXPECT_TRUE(load.IsRunning());
    loop.Tick(0.0);
    EXPECT_FALSE(load.IsRunning());
}

}  // namespace
