// The hand-off of routines from another thread to the game's, and the dispatcher's rules.
#include "ads/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "themes/ThemeResource.h"

namespace {

// The id is recorded when the body first runs, not when the routine is made, which is why the list
// can still be empty after Store. The routine holds `started` by reference, so the vector must
// outlive it.
engine::Routine Record(std::vector<int>& started, int id) {
    started.push_back(id);
    co_await engine::NextFrame{};
}

class MainThreadDispatcherTest : public AdsFixture {
  protected:
    std::vector<int> started;  // written by the routines, on the game's thread
};

TEST_F(MainThreadDispatcherTest, TwoRoutinesStoredBeforeATickStartOnlyTheLaterOnce) {
    AddDispatcher();
    std::thread network([this] {
        MainThreadDispatcher::pendingRoutine.Store(Record(started, 1));
        MainThreadDispatcher::pendingRoutine.Store(Record(started, 2));
    });
    // The join puts both stores before the first tick, so the second routine has to take the place
    // of the first.
    network.join();
    EXPECT_TRUE(started.empty());

    // More frames than one start needs, so that a second start would show up in the list.
    driver.RunFrames(3);
    EXPECT_EQ(started, std::vector<int>{2});
}

TEST_F(MainThreadDispatcherTest, RoutinesStoredWhileTheGameTicksStartOnceEachAndTheLastAlways) {
    AddDispatcher();
    constexpr int kRoutines = 300;
    std::atomic<bool> done = false;
    std::thread network([&] {
        for (int id = 0; id < kRoutines; ++id) {
            MainThreadDispatcher::pendingRoutine.Store(Record(started, id));
            std::this_thread::yield();
        }
        done = true;
    });
    while (!done) {
        driver.RunFrames(1);
    }
    network.join();
    // The last routine may be stored after the loop's final tick but before the loop sees `done`;
    // this frame picks it up.
    driver.RunFrames(1);

    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back(), kRoutines - 1);
    // Gaps are allowed, as a routine stored over one not yet started replaces it: 0, 3, 299
    // passes, while 0, 3, 3 or 3, 0 fails.
    for (size_t k = 1; k < started.size(); ++k) {
        EXPECT_LT(started[k - 1], started[k]);  // none twice, none out of order
    }
    EXPECT_TRUE(MainThreadDispatcher::pendingRoutine.IsEmpty());
}

TEST_F(MainThreadDispatcherTest, TheFirstIsTheInstanceAndSurvivesLoadsASecondRemovesItself) {
    engine::World& world = loop.GetWorld();
    world.RegisterScene("Next", [](engine::Scene&) {});
    MainThreadDispatcher& first = AddDispatcher();
    MainThreadDispatcher& second = AddDispatcher();

    EXPECT_EQ(MainThreadDispatcher::Instance, &first);
    // Checked before any frame runs: the second is marked destroyed as soon as it is added.
    EXPECT_TRUE(second.Object().IsDestroyed());
    ASSERT_TRUE(world.LoadScene("Next"));
    driver.RunFrames(1);
    EXPECT_EQ(world.FindComponents<MainThreadDispatcher>().size(), 1u);
    EXPECT_EQ(MainThreadDispatcher::Instance, &first);
}

TEST_F(MainThreadDispatcherTest, GoingAwayLeavesNoInstanceBehind) {
    engine::GameObject::Destroy(AddDispatcher().Object());
    driver.RunFrames(1);

    EXPECT_EQ(MainThreadDispatcher::Instance, nullptr);
}

TEST_F(MainThreadDispatcherTest, CreationUnlocksTheFirstTheme) {
    ThemeResource& themes = ThemeResource::Instance();
    // The second theme is needed to show that creation unlocks the first one only.
    ASSERT_GE(themes.ThemeCount(), 2);
    ASSERT_FALSE(themes[0]->unlock());
    AddDispatcher();

    EXPECT_TRUE(themes[0]->unlock());
    EXPECT_FALSE(themes[1]->unlock());
}

}  // namespace
