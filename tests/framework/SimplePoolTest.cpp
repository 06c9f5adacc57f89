// The object pool: reuse order, capacity, delays in game time, messages and the registry.
#include "framework/SimplePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

using Zarn::Core::NotificationType;
using Zarn::Core::SimplePool;

// Drives the object pool through its class-wide calls (GetPool, Spawn, Despawn, DestroyPool) and
// through the pool's own FastSpawn and FastDespawn. A pool belongs to a template path and is made
// on first use; a clone then moves between spawned, pending a delayed despawn, and cached under
// the pool's holder object. Probes on the template count the messages a clone hears, ticks of the
// loop supply game time, and a log capture shows which calls were refused. Pools are registered by
// path, so tests that need a fresh one for the same path destroy the old one first.
constexpr const char* kPoolPath = "lang/common/Templates/Projectiles/Bullet";

/// Counts the pool's messages to its object, and whether the object was active at despawn.
class PoolMessageProbe : public engine::Cloneable<PoolMessageProbe> {
  public:
    // Binds the handlers by message name, so the strings must match what the pool sends.
    PoolMessageProbe() {
        OnMessage("OnSpawn", &PoolMessageProbe::Spawned);
        OnMessage("OnDespawn", &PoolMessageProbe::Despawned);
    }
    int spawns = 0;
    int despawns = 0;
    bool activeAtDespawn = false;

  private:
    void Spawned() { ++spawns; }
    void Despawned() {
        ++despawns;
        // Read inside the handler, this shows whether the message arrives before the pool switches
        // the object off.
        activeAtDespawn = Object().ActiveSelf();
    }
};

// The clone must carry a probe, since the result is dereferenced unchecked.
PoolMessageProbe& PoolProbeOf(const engine::GameObject& clone) {
    return *clone.GetComponent<PoolMessageProbe>();
}

/// A loop whose prefabs hold a bullet template with a probe, and a probed child "Spark".
class SimplePoolTest : public ::testing::Test {
  protected:
    // Only registers the template; no pool exists until a test first spawns or calls Pool().
    SimplePoolTest() {
        world.Prefabs().Register(kPoolPath, [](engine::GameObject& prefab) {
            prefab.AddComponent<PoolMessageProbe>();
            prefab.CreateChild("Spark").AddComponent<PoolMessageProbe>();
        });
    }

    // Returns the registered pool or makes an empty one with no preload, so even a call meant only
    // to inspect may create the pool. The path needs a registered template, because the pointer is
    // dereferenced at once.
    SimplePool& Pool() { return *SimplePool::GetPool(kPoolPath, 0, false); }
    engine::GameObject* Spawn() { return SimplePool::Spawn(kPoolPath); }
    void Despawn(engine::GameObject* clone, float delay = 0.0f) {
        SimplePool::Despawn(clone, delay);
    }

    // Declared before the loop and therefore destroyed after it, so the capture outlives the
    // world.
    engine::LogCapture log;
    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
};

TEST_F(SimplePoolTest, TheFirstSpawnMakesThePoolAndCloneOneWhichComesBack) {
    engine::GameObject* clone = Spawn();
    ASSERT_NE(clone, nullptr);
    // The holder is named after the full path plus " Pool", while clones take only the last path
    // segment and a number.
    engine::GameObject* holder = world.Find(std::string(kPoolPath) + " Pool");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(clone->Name(), "Bullet 1");
    EXPECT_EQ(clone->Parent(), nullptr);
    EXPECT_EQ(PoolProbeOf(*clone).spawns, 1);
    EXPECT_TRUE(Pool().HasSpawned(clone));

    Despawn(clone);
    EXPECT_FALSE(clone->ActiveSelf());
    EXPECT_EQ(clone->Parent(), holder);
    EXPECT_EQ(PoolProbeOf(*clone).despawns, 1);
    // The clone hears OnDespawn while still active and is switched off afterwards.
    EXPECT_TRUE(PoolProbeOf(*clone).activeAtDespawn);
    EXPECT_FALSE(Pool().HasSpawned(clone));
    EXPECT_EQ(Pool().Cached(), 1);

    // The same pointer comes back, and the total of 1 below confirms that no second clone was
    // made.
    EXPECT_EQ(Spawn(), clone);
    EXPECT_TRUE(clone->ActiveSelf());
    EXPECT_EQ(clone->Parent(), nullptr);
    EXPECT_EQ(PoolProbeOf(*clone).spawns, 2);
    EXPECT_EQ(Pool().Total(), 1);
    EXPECT_EQ(Pool().Cached(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SimplePoolTest, TheLastCachedCloneGoesOutFirst) {
    engine::GameObject* a = Spawn();
    engine::GameObject* b = Spawn();
    EXPECT_EQ(b->Name(), "Bullet 2");
    Despawn(a);
    Despawn(b);
    // The cache works as a stack: a then b went in, so b then a come out, and the total stays at
    // 2.
    EXPECT_EQ(Spawn(), b);
    EXPECT_EQ(Spawn(), a);
    EXPECT_EQ(Pool().Total(), 2);
}

TEST_F(SimplePoolTest, AFullPoolGivesNothingUntilACloneComesBack) {
    // Set before the first spawn, so the limit covers every clone this pool makes.
    Pool().capacity = 2;
    engine::GameObject* a = Spawn();
    ASSERT_NE(Spawn(), nullptr);
    // Both clones are out, so the third request gets null; this is a normal outcome and logs
    // nothing.
    EXPECT_EQ(Spawn(), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    Despawn(a);
    EXPECT_EQ(Spawn(), a);
    EXPECT_EQ(Pool().Total(), 2);
}

TEST_F(SimplePoolTest, ClonesArePlacedLocallyUnderTheParentFreshOrReused) {
    engine::GameObject& parent = world.CreateObject("parent");
    // Moves the parent away from the origin so that local and world placement differ: local x 1
    // would be world x 11.
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    const engine::Vector3 position{1.0f, 2.0f, 0.0f};
    const engine::Vector3 rotation{0.0f, 0.0f, 90.0f};
    // The first round creates the clone and the second takes it from the cache; both must apply
    // position, rotation and parent. The total of 1 after the loop proves the reuse.
    for (const char* round : {"fresh", "reused"}) {
        SCOPED_TRACE(round);
        engine::GameObject* clone =
            SimplePool::Spawn(kPoolPath, position, rotation, &parent.GetTransform());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->Parent(), &parent);
        EXPECT_EQ(clone->GetTransform().LocalPosition(), position);
        EXPECT_EQ(clone->GetTransform().LocalEulerAngles(), rotation);
        Despawn(clone);
    }
    EXPECT_EQ(Pool().Total(), 1);
}

TEST_F(SimplePoolTest, ADelayRunsOnGameTimeAndALaterOneDoesNotPushItBack) {
    engine::GameObject* clone = Spawn();
    Pool().FastDespawn(clone, 0.5f);
    // The clone already has 0.5 s pending, so this longer delay must neither replace nor extend
    // it.
    Pool().FastDespawn(clone, 3.0f);
    // A clone waiting for its delay still counts as spawned.
    EXPECT_TRUE(Pool().HasSpawned(clone));
    // A stopped clock holds the delay; it ends in the first frame that reaches 0.5 s.
    for (double step : {0.0, 0.0, 0.25}) {
        loop.Tick(step);
        EXPECT_TRUE(clone->ActiveSelf());
        EXPECT_EQ(Pool().Cached(), 0);
    }
    // Brings the clock to 0.25 + 0.25 = 0.5 s, exactly the first delay.
    loop.Tick(0.25);
    EXPECT_FALSE(clone->ActiveSelf());
    EXPECT_EQ(Pool().Cached(), 1);
    // Adds 16 * 0.25 = 4 s, well past the refused 3 s delay, so a second despawn would show up in
    // the counts below.
    for (int i = 0; i < 16; ++i) {
        loop.Tick(0.25);
    }
    EXPECT_EQ(PoolProbeOf(*clone).despawns, 1);
    EXPECT_EQ(Pool().Cached(), 1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SimplePoolTest, ADelayEndsInTheFrameWhoseClockReachesIt) {
    struct Case {
        float delay;
        double step;
        int frames;
    };
    // Rounding makes these cases hard. Ten steps of 0.1 add up to slightly less than 1.0 as
    // doubles, and 0.3f is slightly more than three such steps, yet the clone has to leave in
    // frame 10 and frame 3, not one frame later.
    const Case cases[] = {{0.5f, 1.0 / 60.0, 30}, {0.3f, 0.1, 3}, {1.0f, 0.1, 10}, {0.7f, 0.1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        engine::GameObject* clone = Spawn();
        Despawn(clone, c.delay);
        // Stops one frame short: with 30 frames, 29 ticks run here with the clone still active,
        // and the 30th ends the delay.
        for (int frame = 1; frame < c.frames; ++frame) {
            loop.Tick(c.step);
        }
        EXPECT_TRUE(clone->ActiveSelf());
        loop.Tick(c.step);
        EXPECT_FALSE(clone->ActiveSelf());
    }
}

TEST_F(SimplePoolTest, RecycledDelayRecordsStillCountDown) {
    engine::GameObject* clone = Spawn();
    // The second round delays the same clone after its first delay has run out. It must again wait
    // the full 0.5 s, so nothing of the first countdown may carry over.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Despawn(clone, 0.5f);
        loop.Tick(0.25);
        EXPECT_TRUE(clone->ActiveSelf());
        loop.Tick(0.25);
        EXPECT_FALSE(clone->ActiveSelf());
        // Takes the clone out again, so the next round starts with it spawned.
        EXPECT_EQ(Spawn(), clone);
    }
}

TEST_F(SimplePoolTest, ClonesDestroyedByOthersAreDroppedAsTheirStateSays) {
    engine::GameObject* pending = Spawn();
    engine::GameObject* cached = Spawn();
    Despawn(pending, 1.0f);
    Despawn(cached);
    // Both clones are destroyed behind the pool's back, one while its delay runs and one while it
    // lies in the cache.
    engine::GameObject::Destroy(*pending);
    engine::GameObject::Destroy(*cached);
    // One tick of 2 s both frees the objects and passes the pending clone's 1 s delay.
    loop.Tick(2.0);
    EXPECT_TRUE(log.Entries().empty());  // the pending one goes silently

    engine::GameObject* fresh = Spawn();
    ASSERT_NE(fresh, nullptr);
    // The dead cache entry is skipped and a new clone made; numbering goes on after the two lost
    // ones.
    EXPECT_EQ(fresh->Name(), "Bullet 3");
    // The dead cached clone is noticed only when a spawn reaches it, and it is reported once.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text,
              "The lang/common/Templates/Projectiles/Bullet Pool pool contained a null cache "
              "entry");
}

TEST_F(SimplePoolTest, ASecondDespawnOfACachedOrPendingCloneIsRefused) {
    struct Case {
        const char* name;
        float first;
        float second;
        const char* warning;
        bool movedAway;  // taken out from under the pool between the two despawns
    };
    const Case cases[] = {
        {"cached, then at once", 0.0f, 0.0f, "Bullet 1 is already cached", false},
        {"cached, then delayed", 0.0f, 1.0f, "Bullet 1 is already cached", false},
        {"cached, moved away, then at once", 0.0f, 0.0f, "Bullet 1 is already cached", true},
        {"pending, then at once", 1.0f, 0.0f, "Bullet 1 already has a delayed despawn pending",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new pool, so that its first clone is again "Bullet 1" as the expected
        // warnings say.
        SimplePool::DestroyPool(kPoolPath);
        // Otherwise a warning left by the previous case could satisfy the check below.
        log.Clear();
        engine::GameObject* clone = Spawn();
        // The pool itself: the class-wide Despawn finds no pool for a cached clone.
        Pool().FastDespawn(clone, c.first);
        if (c.movedAway) {
            // Takes the clone off the holder while the pool still has it cached, so the refusal
            // cannot depend on the clone's parent.
            clone->GetTransform().SetParent(nullptr, false);
        }
        Pool().FastDespawn(clone, c.second);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 std::string("SimplePool::FastDespawn : ") + c.warning));
        // Ends the 1 s delay of the pending case; in the cached cases it shows that the refused
        // delay never started. Either way the clone has been despawned exactly once.
        loop.Tick(1.0);
        EXPECT_EQ(PoolProbeOf(*clone).despawns, 1);
        EXPECT_EQ(Pool().Cached(), 1);
        EXPECT_EQ(Spawn(), clone);
        EXPECT_NE(Spawn(), clone);  // it was cached once, so it is handed out once
    }
}

TEST_F(SimplePoolTest, FaultyCallsLogTheirLinesAndChangeNothing) {
    engine::GameObject& stranger = world.CreateObject("stranger");
    // Made up front so that the last checks can show its cache untouched by the faulty calls.
    SimplePool& pool = Pool();
    SimplePool::Despawn(&stranger, 0.0f);
    pool.FastDespawn(nullptr, 0.0f);
    // Added by hand without a template, so there is nothing to clone.
    SimplePool& empty = world.CreateObject("empty").AddComponent<SimplePool>();
    EXPECT_EQ(empty.FastSpawn({}, {}, nullptr), nullptr);
    EXPECT_EQ(SimplePool::Spawn("lang/common/Templates/Nowhere"), nullptr);

    // Listed in the order of the calls above, because the log is compared entry by entry.
    const std::vector<engine::LogEntry> expected = {
        {engine::LogLevel::Error,
         "Attempting to despawn stranger, but failed to find pool for it!"},
        {engine::LogLevel::Warning, "Attempting to despawn a null clone"},
        {engine::LogLevel::Error, "Attempting to spawn null"},
        {engine::LogLevel::Error,
         "SimplePool::GetPool : cannot load the template lang/common/Templates/Nowhere"},
    };
    // Has to stop the test on a mismatch, since the loop indexes the log by the expected size.
    ASSERT_EQ(log.Entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.Entries()[i].level, expected[i].level) << i;
        EXPECT_EQ(log.Entries()[i].text, expected[i].text);
    }
    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_EQ(stranger.Parent(), nullptr);
    EXPECT_EQ(pool.Cached(), 0);
    // A failed load leaves neither a registry entry nor an empty holder object.
    EXPECT_FALSE(SimplePool::AllPools().contains("lang/common/Templates/Nowhere"));
    EXPECT_EQ(world.Find("lang/common/Templates/Nowhere Pool"), nullptr);
}

TEST_F(SimplePoolTest, TheNotificationDecidesWhoHearsTheMessages) {
    struct Case {
        NotificationType type;
        int root;
        int child;
    };
    const Case cases[] = {
        {NotificationType::None, 0, 0},
        {NotificationType::SendMessage, 1, 0},
        {NotificationType::BroadcastMessage, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SimplePool::DestroyPool(kPoolPath);
        // Set before the first spawn, because that spawn already sends or withholds a message
        // according to it.
        Pool().notification = c.type;
        engine::GameObject* clone = Spawn();
        Despawn(clone);
        // The child has its own probe, so its counts tell a broadcast from a message to the root
        // alone.
        const engine::GameObject& spark = clone->GetTransform().GetChild(0).Object();
        EXPECT_EQ(PoolProbeOf(*clone).spawns, c.root);
        EXPECT_EQ(PoolProbeOf(*clone).despawns, c.root);
        EXPECT_EQ(PoolProbeOf(spark).spawns, c.child);
        EXPECT_EQ(PoolProbeOf(spark).despawns, c.child);
    }
}

TEST_F(SimplePoolTest, ATemplateRegisteredAnewLeavesTheOldPoolNothingToClone) {
    engine::GameObject* clone = Spawn();
    Despawn(clone);
    world.Prefabs().Register(kPoolPath, [](engine::GameObject&) {});
    // Null comes back although a clone lies in the cache, and that clone stays there, as the count
    // of 1 shows.
    EXPECT_EQ(Spawn(), nullptr);  // the old template was freed; the pool must not read it
    EXPECT_EQ(Pool().Cached(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Attempting to spawn null"));
}

TEST_F(SimplePoolTest, PreloadFillsTheCacheWhenThePoolIsMade) {
    SimplePool* pool = SimplePool::GetPool(kPoolPath, 3, false);
    ASSERT_NE(pool, nullptr);
    // Preloaded clones count towards the total and go straight to the cache.
    EXPECT_EQ(pool->Total(), 3);
    EXPECT_EQ(pool->Cached(), 3);
    EXPECT_EQ(SimplePool::GetPool(kPoolPath, 5, true), pool);  // the arguments are ignored
    EXPECT_EQ(pool->Total(), 3);

    engine::GameObject* clone = Spawn();
    ASSERT_NE(clone, nullptr);
    // The last clone preloaded is the first to go out, as with returned ones.
    EXPECT_EQ(clone->Name(), "Bullet 3");
    EXPECT_EQ(PoolProbeOf(*clone).spawns, 1);  // a preloaded clone hears nothing until then
    const engine::Transform& holder = pool->GetTransform();
    // Three clones were preloaded under the holder, and the spawned one has left it.
    ASSERT_EQ(holder.ChildCount(), 2u);
    EXPECT_FALSE(holder.GetChild(0).Object().ActiveSelf());
    EXPECT_EQ(PoolProbeOf(holder.GetChild(0).Object()).spawns, 0);
}

TEST_F(SimplePoolTest, PoolsLeaveTheRegistryWithTheirComponent) {
    world.RegisterScene("Next", [](engine::Scene&) {});
    SimplePool::GetPool(kPoolPath, 0, false);
    // Comes before its template is registered, so it fails and leaves no pool; the call has to be
    // repeated below.
    SimplePool::GetPool("lang/common/Templates/Projectiles/Kept", 0, true);
    world.Prefabs().Register("lang/common/Templates/Projectiles/Kept", [](engine::GameObject&) {});
    ASSERT_EQ(SimplePool::AllPools().size(), 1u);  // no template yet for the kept one
    SimplePool* kept = SimplePool::GetPool("lang/common/Templates/Projectiles/Kept", 0, true);
    ASSERT_NE(kept, nullptr);

    ASSERT_TRUE(world.LoadScene("Next"));
    // The pool made without the keep flag goes with its scene and takes its registry entry along.
    EXPECT_FALSE(SimplePool::AllPools().contains(kPoolPath));
    // The same pool is found after the load, and the differing flag does not change it.
    EXPECT_EQ(SimplePool::GetPool("lang/common/Templates/Projectiles/Kept", 0, false), kept);
}

TEST_F(SimplePoolTest, DestroyPoolTakesTheCachedClonesAndLeavesTheSpawnedOnes) {
    engine::GameObject* cached = Spawn();
    engine::GameObject* out = Spawn();
    Despawn(cached);
    // Handles can be tested after the objects are freed, when the raw pointers may no longer be
    // read.
    const auto cachedHandle = engine::HandleOf(*cached);
    const auto outHandle = engine::HandleOf(*out);

    SimplePool::DestroyPool(kPoolPath);
    EXPECT_FALSE(SimplePool::AllPools().contains(kPoolPath));
    SimplePool::DestroyPool(kPoolPath);  // unregistered: ignored
    // Destruction takes effect during a tick, so the handles are checked only after one.
    loop.Tick(0.0);
    EXPECT_FALSE(cachedHandle);
    EXPECT_TRUE(outHandle);
    EXPECT_EQ(Pool().Total(), 0);  // a new pool for the path
    // The spawned clone outlived its pool, and the new pool for the same path does not adopt it.
    SimplePool::Despawn(out, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Attempting to despawn Bullet 2"));
}

TEST_F(SimplePoolTest, AReplacedPoolLeavingDoesNotUnregisterItsSuccessor) {
    SimplePool& first = Pool();
    // Destroyed but not yet freed: the next lookup makes a new pool rather than reuse it.
    engine::GameObject::Destroy(first.Object());
    SimplePool& second = Pool();
    EXPECT_NE(&second, &first);
    // The first pool is really freed here; as it leaves it must not erase the entry that now
    // belongs to the second.
    loop.Tick(0.0);
    EXPECT_EQ(SimplePool::AllPools().at(kPoolPath), &second);

    SimplePool& third = world.CreateObject("third").AddComponent<SimplePool>();
    third.templatePath = kPoolPath;
    // With the path set, this call registers the third pool over the second, which is still alive.
    third.OnAwake();
    EXPECT_EQ(SimplePool::AllPools().at(kPoolPath), &third);
    EXPECT_EQ(&Pool(), &third);  // the lookup just made for this path does not hold the old one
    engine::GameObject::Destroy(second.Object());
    loop.Tick(0.0);
    // The second pool's removal leaves the third one's entry in place, just as the first one's did
    // before.
    EXPECT_EQ(SimplePool::AllPools().at(kPoolPath), &third);
    EXPECT_EQ(&Pool(), &third);
}

}  // namespace
