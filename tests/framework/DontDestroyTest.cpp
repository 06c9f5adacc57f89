// Objects marked to survive scene loads, however the mark was added.
#include "framework/DontDestroy.h"

#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/World.h"

namespace {

/// Tells whether its object woke with its scene.
class KeptWakeProbe : public engine::Component {
  public:
    bool woke = false;

  protected:
    void Awake() override { woke = true; }
};

class DontDestroyTest : public ::testing::Test {
  protected:
    DontDestroyTest() {
        world.RegisterScene("Next", [](engine::Scene& scene) { scene.CreateObject("next"); });
    }

    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
};

TEST_F(DontDestroyTest, AMarkedTreeOutlivesLoadsAndTheRestGoes) {
    struct Case {
        const char* name;
        bool addedLive;  // added to a live object, as the pool does, or by a scene builder
    };
    for (const Case c : {Case{"built", false}, Case{"added live", true}}) {
        SCOPED_TRACE(c.name);
        world.RegisterScene("First", [&c](engine::Scene& scene) {
            engine::GameObject& kept = scene.CreateObject("kept");
            kept.CreateChild("kept child");
            scene.CreateObject("plain").AddComponent<KeptWakeProbe>();
            if (!c.addedLive) {
                kept.AddComponent<Zarn::Core::DontDestroy>();
            }
        });
        ASSERT_TRUE(world.LoadScene("First"));
        engine::GameObject* kept = world.Find("kept");
        ASSERT_NE(kept, nullptr);
        if (c.addedLive) {
            kept->AddComponent<Zarn::Core::DontDestroy>();
        }
        const auto keptHandle = engine::HandleOf(*kept);
        const auto plain = engine::HandleOf(*world.Find("plain"));
        // The root after the one that left the scene as it woke still wakes.
        EXPECT_TRUE(plain->GetComponent<KeptWakeProbe>()->woke);

        ASSERT_TRUE(world.LoadScene("Next"));
        ASSERT_TRUE(world.LoadScene("Next"));
        EXPECT_TRUE(keptHandle);
        EXPECT_FALSE(plain);
        EXPECT_NE(world.Find("kept child"), nullptr);
        EXPECT_NE(world.Find("next"), nullptr);
        engine::GameObject::Destroy(*keptHandle.Get());  // the next case starts clean
        loop.Tick(0.0);
    }
}

TEST_F(DontDestroyTest, AMarkedChildKeepsItsWholeRoot) {
    engine::GameObject& root = world.CreateObject("root");
    root.CreateChild("marked").AddComponent<Zarn::Core::DontDestroy>();
    ASSERT_TRUE(world.LoadScene("Next"));
    EXPECT_NE(world.Find("root"), nullptr);
    EXPECT_NE(world.Find("marked"), nullptr);
}

}  // namespace
