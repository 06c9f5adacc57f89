// Scenes by name: loading at once and asynchronously, and objects kept across loads.
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using test::Journal;
using test::Recorder;

// Records in Awake what its builder set, to show the builder runs first.
class Wired : public Component {
  public:
    int setting = 0;
    // Starts at a value that neither the default setting nor the builder's 7 has, so an Awake that
    // never ran can be told from one that ran too early.
    int settingAtAwake = -1;

  protected:
    void Awake() override { settingAtAwake = setting; }
};

class WorldTest : public ::testing::Test {
  protected:
    // Registering merely stores the builder; the objects are made when the scene is loaded. Each
    // scene gets a root such as "Home root" whose recorder writes under the label "Home". The
    // captured name points to a string literal, so it stays valid for those later calls.
    void SetUp() override {
        for (const char* name : {"Home", "Game"}) {
            world.RegisterScene(name, [this, name](Scene& scene) {
                scene.CreateObject(std::string(name) + " root")
                    .AddComponent<Recorder>(journal, name);
            });
        }
    }

    // Declared before the loop so that it is destroyed after it: recorders still in the world at
    // the end write their last hooks here.
    Journal journal;
    GameLoop loop;
    World& world = loop.GetWorld();
    HeadlessDriver driver{loop};
};

TEST_F(WorldTest, LoadOutsideATickReplacesTheSceneAtOnceAfterTheBuilderWiredIt) {
    // The setting is assigned after AddComponent has returned, so it can be seen in Awake only if
    // waking waits until the whole builder has run.
    world.RegisterScene(
        "Wired", [](Scene& scene) { scene.CreateObject("o").AddComponent<Wired>().setting = 7; });
    ASSERT_TRUE(world.LoadScene("Wired"));
    EXPECT_EQ(world.ActiveSceneName(), "Wired");
    EXPECT_EQ(world.FindComponent<Wired>()->settingAtAwake, 7);
}

TEST_F(WorldTest, LoadDuringATickReplacesTheSceneAtItsEnd) {
    world.LoadScene("Home");
    // Gets the first tick's Start out of the way, so that the journal below holds just the tick in
    // which the load is asked for.
    driver.RunFrames(1);
    journal.clear();
    world.FindComponent<Recorder>()->onUpdate = [this](Recorder&) { world.LoadScene("Game"); };
    driver.RunFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Game");
    // The running tick completes with LateUpdate before the old scene is torn down. The new one
    // wakes in that same tick, but its Start waits for the next.
    EXPECT_EQ(journal, (Journal{"Home.Update", "Home.LateUpdate", "Home.OnDisable",
                                "Home.OnDestroy", "Game.Awake", "Game.OnEnable"}));
    EXPECT_EQ(world.Find("Home root"), nullptr);
    journal.clear();
    driver.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"Game.Start", "Game.Update", "Game.LateUpdate"}));
}

TEST_F(WorldTest, KeptObjectsSurviveLoadsAndAreFound) {
    world.LoadScene("Home");
    GameObject& music = world.CreateObject("Music");
    GameObject& child = music.CreateChild("clip");
    child.AddComponent<Recorder>(journal, "music");
    LogCapture capture;
    // Keeping works on whole root objects, so asking for the child keeps "Music" and everything
    // under it, and the warning names that root.
    GameObject::KeepAcrossLoads(child);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'Music' is kept"));
    // The handle can be asked whether the object is gone, where using the plain reference after a
    // wrong destruction would be undefined behaviour.
    auto handle = HandleOf(music);
    journal.clear();

    world.LoadScene("Game");
    EXPECT_FALSE(handle.IsDestroyed());
    EXPECT_EQ(world.Find("clip"), &child);
    EXPECT_EQ(&world.KeptObjects(), music.GetScene());
    driver.RunFrames(1);
    // The kept recorder gets no second Awake or OnEnable. Objects of the active scene run before
    // the kept ones, each component's Start comes right before its first Update, and the
    // LateUpdates follow once all Updates are done.
    EXPECT_EQ(journal, (Journal{"Home.OnDisable", "Home.OnDestroy", "Game.Awake", "Game.OnEnable",
                                "Game.Start", "Game.Update", "music.Start", "music.Update",
                                "Game.LateUpdate", "music.LateUpdate"}));
}

// Keeps its object across loads as it wakes, as a scene's long-lived objects do.
class KeptOnAwake : public Component {
  protected:
    void Awake() override { GameObject::KeepAcrossLoads(Object()); }
};

TEST_F(WorldTest, ARootKeptAsItsSceneWakesLetsTheNextRootWakeToo) {
    world.RegisterScene("Keeping", [this](Scene& scene) {
        // This root leaves the scene's list of roots while that list is being woken. The walk must
        // cope with the list shrinking under it, or "next" would be skipped.
        scene.CreateObject("kept").AddComponent<KeptOnAwake>();
        scene.CreateObject("next").AddComponent<Recorder>(journal, "next");
    });
    ASSERT_TRUE(world.LoadScene("Keeping"));
    EXPECT_EQ(journal, (Journal{"next.Awake", "next.OnEnable"}));
    EXPECT_EQ(world.Find("kept")->GetScene(), &world.KeptObjects());
}

TEST_F(WorldTest, AsyncLoadRisesOverTicksAndReplacesTheSceneWhenDone) {
    world.LoadScene("Home");
    SceneLoad load = world.LoadSceneAsync("Game");
    // Asking for the load does no part of it yet; progress comes with the ticks.
    EXPECT_EQ(load.Progress(), 0.0);
    std::vector<double> progress;
    std::vector<std::string> scenes;
    // One tick more than the load needs, to show that progress stays at 1 and the scene does not
    // change again.
    for (int i = 0; i < World::kAsyncLoadTicks + 1; ++i) {
        driver.RunFrames(1);
        progress.push_back(load.Progress());
        scenes.push_back(world.ActiveSceneName());
    }
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0, 1.0}));
    // The scene is replaced in the same tick in which progress reaches 1, here the third.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Home", "Home", "Game", "Game"}));
    EXPECT_TRUE(load.Done());
    EXPECT_TRUE(load.Succeeded());
}

Routine AwaitLoad(World& world, std::vector<std::string>& seen) {
    // The routine resumes once the new scene is in place, so the name it reads next is "Game" and
    // not "Home".
    co_await world.LoadSceneAsync("Game");
    seen.push_back(world.ActiveSceneName());
}

TEST_F(WorldTest, SharedRoutineAwaitsAnAsyncLoadAndOutlivesTheScene) {
    world.LoadScene("Home");
    std::vector<std::string> seen;
    // A routine owned by an object in "Home" would be stopped when the load replaces that scene,
    // before it could note anything.
    world.Routines().Start(AwaitLoad(world, seen));
    driver.RunFrames(World::kAsyncLoadTicks + 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Game"}));
}

TEST_F(WorldTest, UnknownSceneIsAnErrorAndChangesNothing) {
    world.LoadScene("Home");
    LogCapture capture;
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    SceneLoad load = world.LoadSceneAsync("Nowhere");
    // A failed load counts as done at once, so Done alone does not tell success; Succeeded has to
    // be asked as well.
    EXPECT_TRUE(load.Done());
    EXPECT_FALSE(load.Succeeded());
    // As many ticks as a real load takes, to show that nothing is replaced later on.
    driver.RunFrames(World::kAsyncLoadTicks);
    EXPECT_EQ(world.ActiveSceneName(), "Home");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(WorldTest, DestroyedBeforeALoadOutsideATickIsFreedFirst) {
    world.LoadScene("Home");
    GameObject::Destroy(*world.Find("Home root"));
    journal.clear();
    world.LoadScene("Game");
    // The pending object is freed before the new scene is built, and its OnDisable and OnDestroy
    // run once, not again when the rest of its scene goes.
    EXPECT_EQ(journal,
              (Journal{"Home.OnDisable", "Home.OnDestroy", "Game.Awake", "Game.OnEnable"}));
}

TEST_F(WorldTest, LoadAskedForByAHookOfAReplacementFollowsIt) {
    world.LoadScene("Home");
    // The hook runs while "Home" is being torn down for "Middle", so this load cannot start at
    // once; it is held until that replacement is complete.
    world.FindComponent<Recorder>()->onDestroy = [this](Recorder&) { world.LoadScene("Game"); };
    world.RegisterScene("Middle", [](Scene&) {});
    journal.clear();
    // Both replacements happen within this one call. "Middle" has no objects and so leaves no
    // trace in the journal.
    world.LoadScene("Middle");
    EXPECT_EQ(world.ActiveSceneName(), "Game");
    EXPECT_EQ(journal,
              (Journal{"Home.OnDisable", "Home.OnDestroy", "Game.Awake", "Game.OnEnable"}));
}

}  // namespace
}  // namespace engine
