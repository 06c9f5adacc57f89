// Spawning a template by its resource path goes through the object pool.
#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/BaseUtilsTemplates.h"
#include "framework/SimplePool.h"

namespace {

// Spawning by path goes through the object pool: the first coin is a numbered clone, a despawned
// coin is handed out again, and a path without a template gives null and an error in the log.
TEST(SpawnTemplateByName, HandsOutPooledClonesOrNothing) {
    engine::LogCapture log;
    engine::GameLoop loop;
    loop.GetWorld().Prefabs().Register("lang/common/Templates/DropItems/Coin",
                                       [](engine::GameObject&) {});
    engine::GameObject* coin =
        Zarn::Core::BaseUtils::SpawnTemplateByName("lang/common/Templates/DropItems/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Name(), "Coin 1");
    // Returning the coin to the pool lets the next call show reuse, since an unpooled spawn would
    // yield a different object.
    Zarn::Core::SimplePool::Despawn(coin, 0.0f);
    EXPECT_EQ(Zarn::Core::BaseUtils::SpawnTemplateByName("lang/common/Templates/DropItems/Coin"),
              coin);

    EXPECT_EQ(Zarn::Core::BaseUtils::SpawnTemplateByName("lang/common/Templates/DropItems/None"),
              nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "cannot load the template lang/common/Templates/DropItems/None"));
}

}  // namespace
