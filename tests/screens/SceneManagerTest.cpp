// The scene loader run headless over scenes registered in a test world: the transition's
// ticks, dropped and overridden requests, the options handed over and the loading bar.
#include "screens/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/DifficultLevel.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "game/GameMode.h"
#include "screens/BaseScene.h"
#include "screens/LoadingBar.h"

namespace {

using Zarn::Core::SceneManager;
using Zarn::Core::SceneManagerState;

constexpr const char* kLoaderBootScene = "Boot";
constexpr const char* kLoaderTimeScene = "TimeModeScene";
constexpr const char* kLoaderChallengeScene = "ChallengeModeScene";

/// One call of a screen's Initialize, as the screen saw it.
struct LoaderInitCall {
    std::string scene;
    uint64_t tick;
    GeneralOptions options;
    bool startRan;
    bool resumed = false;  // the routine went on a tick later
};

/// A screen that records each Initialize, and whether its own Start had run by then.
class LoaderTestScreen : public BaseScene {
  public:
    explicit LoaderTestScreen(std::vector<LoaderInitCall>& calls) : calls(&calls) {}

    engine::Routine Initialize(GeneralOptions options) override {
        calls->push_back({Object().Name(), engine::Time::FrameCount(), options, started});
        std::vector<LoaderInitCall>* log = calls;  // this screen may be gone when it resumes
        const std::size_t index = log->size() - 1;
        co_await engine::NextFrame{};
        (*log)[index].resumed = true;
    }

  protected:
    void Start() override { started = true; }

  private:
    std::vector<LoaderInitCall>* calls;  // the fixture's; outlives every scene
    bool started = false;
};

class SceneManagerTest : public ::testing::Test {
  protected:
    SceneManagerTest() {
        world.RegisterScene(kLoaderBootScene, [](engine::Scene& scene) {
            scene.CreateObject("SceneManager").AddComponent<SceneManager>();
        });
        for (const char* name : {kLoaderTimeScene, kLoaderChallengeScene}) {
            world.RegisterScene(name, [this, name](engine::Scene& scene) {
                scene.CreateObject(name).AddComponent<LoaderTestScreen>(calls);
            });
        }
        world.RegisterScene("NoScreenScene",
                            [](engine::Scene& scene) { scene.CreateObject("Background"); });
        world.LoadScene(kLoaderBootScene);
    }

    static SceneManager& Loader() { return *SceneManager::Instance; }

    void Request(const std::string& name, std::optional<GeneralOptions> options = std::nullopt,
                 LoadingBar* bar = nullptr) {
        world.Routines().Start(
            Loader().LoadSceneAsync(name, std::move(options), LoadSceneMode::Single, bar));
    }

    /// Ticks until the loader is back to Normal, within a bound so that a fault cannot hang.
    void FinishLoad() {
        driver.RunFrames(1);
        for (int tick = 0; tick < 100 && Loader().state != SceneManagerState::Normal; ++tick) {
            driver.RunFrames(1);
        }
        ASSERT_EQ(Loader().state, SceneManagerState::Normal);
    }

    /// The "nextScene: " lines logged so far.
    std::vector<std::string> NextSceneLines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.text.starts_with("nextScene: ")) {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }

    engine::LogCapture log;
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::World& world = loop.GetWorld();
    std::vector<LoaderInitCall> calls;
};

TEST_F(SceneManagerTest, GoesThroughTheTransitionAndStartsTheScreenOnTheTickTheLoadIsDone) {
    static_assert(engine::World::kAsyncLoadTicks == 3, "the table below assumes three ticks");
    struct TickRow {
        SceneManagerState state;
        const char* activeScene;
        std::size_t initCalls;
    };
    // The request waits a tick, then the engine takes three tick ends to swap the scene;
    // the loader sees the load done in the update pass of the tick after.
    const TickRow rows[] = {
        {SceneManagerState::InTransition, kLoaderBootScene, 0},
        {SceneManagerState::InTransition, kLoaderBootScene, 0},
        {SceneManagerState::InTransition, kLoaderTimeScene, 0},
        {SceneManagerState::Normal, kLoaderTimeScene, 1},
        {SceneManagerState::Normal, kLoaderTimeScene, 1},
    };
    SceneManager* loader = &Loader();

    Request(kLoaderTimeScene);
    EXPECT_EQ(loader->state, SceneManagerState::Normal);
    for (std::size_t tick = 1; tick <= std::size(rows); ++tick) {
        SCOPED_TRACE("after tick " + std::to_string(tick));
        driver.RunFrames(1);
        const TickRow& row = rows[tick - 1];
        EXPECT_EQ(Loader().state, row.state);
        EXPECT_EQ(world.ActiveSceneName(), row.activeScene);
        EXPECT_EQ(calls.size(), row.initCalls);
        EXPECT_EQ(NextSceneLines().size(), row.initCalls);
    }

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].scene, kLoaderTimeScene);
    EXPECT_EQ(calls[0].tick, 4u);
    EXPECT_TRUE(calls[0].startRan) << "Initialize ran before the new scene's objects started";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "nextScene: TimeModeScene"));
    EXPECT_EQ(SceneManager::Instance, loader) << "the loader did not survive the load";
    EXPECT_EQ(loader->mCurScene, kLoaderTimeScene);
    EXPECT_FALSE(loader->nextScene.has_value());
    EXPECT_FALSE(loader->sceneOptions.has_value());
}

TEST_F(SceneManagerTest, RunsInitializeOnTheSharedRunnerSoThatItOutlivesTheScreen) {
    Request(kLoaderTimeScene);
    FinishLoad();
    ASSERT_EQ(calls.size(), 1u);

    // A routine of the screen's object would stop here.
    world.Find(kLoaderTimeScene)->SetActive(false);
    driver.RunFrames(1);

    EXPECT_TRUE(calls[0].resumed);
}

TEST_F(SceneManagerTest, HandsTheOptionsOverWithThePreviousScene) {
    Request(kLoaderTimeScene);
    FinishLoad();
    Request(kLoaderChallengeScene,
            GeneralOptions::Create("difficultLevel", DifficultLevel::Hard, "gameMode",
                                   GameMode::Challenge, "isSavedGame", false));
    FinishLoad();

    ASSERT_EQ(calls.size(), 2u);
    // Without options the screen gets a bag holding the previous scene alone.
    EXPECT_EQ(calls[0].options.size(), 1u);
    EXPECT_EQ(calls[0].options.Get<std::string>("previousScene"), kLoaderBootScene);

    const GeneralOptions& given = calls[1].options;
    EXPECT_EQ(given.size(), 4u);
    EXPECT_EQ(given.Get<std::string>("previousScene"), kLoaderTimeScene);
    EXPECT_EQ(given.Get<DifficultLevel>("difficultLevel"), DifficultLevel::Hard);
    EXPECT_EQ(given.Get<GameMode>("gameMode"), GameMode::Challenge);
    EXPECT_FALSE(given.Get<bool>("isSavedGame"));
    EXPECT_EQ(Loader().mCurScene, kLoaderChallengeScene);
}

TEST_F(SceneManagerTest, DropsARequestMadeInTransitionSilently) {
    Request(kLoaderTimeScene);
    driver.RunFrames(1);
    ASSERT_EQ(Loader().state, SceneManagerState::InTransition);
    const std::size_t linesBefore = log.Entries().size();

    Request(kLoaderChallengeScene);
    FinishLoad();
    driver.RunFor(1.0);

    EXPECT_EQ(world.ActiveSceneName(), kLoaderTimeScene);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].scene, kLoaderTimeScene);
    EXPECT_EQ(NextSceneLines(), std::vector<std::string>{"nextScene: TimeModeScene"});
    EXPECT_EQ(log.Entries().size(), linesBefore + 1) << "only the nextScene line is logged";

    // Once back to Normal, requests are followed again.
    Request(kLoaderChallengeScene);
    FinishLoad();
    EXPECT_EQ(world.ActiveSceneName(), kLoaderChallengeScene);
}

TEST_F(SceneManagerTest, FollowsOnlyTheLaterOfTwoRequestsInOneTick) {
    Request(kLoaderTimeScene, GeneralOptions::Create("gameMode", GameMode::Time));
    Request(kLoaderChallengeScene, GeneralOptions::Create("gameMode", GameMode::Challenge));
    FinishLoad();
    driver.RunFor(1.0);

    EXPECT_EQ(world.ActiveSceneName(), kLoaderChallengeScene);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].scene, kLoaderChallengeScene);
    EXPECT_EQ(calls[0].options.Get<GameMode>("gameMode"), GameMode::Challenge);
    EXPECT_EQ(calls[0].options.Get<std::string>("previousScene"), kLoaderBootScene);
    EXPECT_EQ(NextSceneLines(), std::vector<std::string>{"nextScene: ChallengeModeScene"});
}

TEST_F(SceneManagerTest, ReportsASceneWithoutItsScreenAndStaysUsable) {
    Request("NoScreenScene");
    FinishLoad();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoScreenScene"));
    EXPECT_FALSE(Loader().nextScene.has_value());
    EXPECT_FALSE(Loader().sceneOptions.has_value());

    Request(kLoaderTimeScene);
    FinishLoad();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].options.Get<std::string>("previousScene"), "NoScreenScene");
}

/// Loads `name` directly in the next tick, as the board's home button does.
engine::Routine LoadDirectlyNextTick(engine::World& world, std::string name) {
    co_await engine::NextFrame{};
    world.LoadScene(name);
}

TEST_F(SceneManagerTest, DropsASceneThatADirectLoadReplacedInTheTickItCameIn) {
    Request(kLoaderTimeScene);
    // Until the loader's load has one tick end left, then the direct load joins that tick.
    constexpr double kLastTick =
        double(engine::World::kAsyncLoadTicks - 1) / engine::World::kAsyncLoadTicks;
    for (int tick = 0;
         tick < 100 && !(Loader().curAsync && Loader().curAsync->Progress() >= kLastTick); ++tick) {
        driver.RunFrames(1);
    }
    world.Routines().Start(LoadDirectlyNextTick(world, kLoaderChallengeScene));
    FinishLoad();

    EXPECT_EQ(world.ActiveSceneName(), kLoaderChallengeScene);
    EXPECT_TRUE(calls.empty()) << "no screen was started";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "a race of loads is no error";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "replaced by 'ChallengeModeScene'"));
}

TEST_F(SceneManagerTest, ALaterLoaderTakesOverAndAGoneOneLeavesNoInstance) {
    engine::GameObject& second = world.CreateObject("SecondLoader");
    SceneManager& later = second.AddComponent<SceneManager>();
    EXPECT_EQ(SceneManager::Instance, &later);

    engine::GameObject::Destroy(second);
    driver.RunFrames(1);
    EXPECT_EQ(SceneManager::Instance, nullptr);
}

/// A bar with its "Progress" image emptied, on an object of the active scene.
LoadingBar& MakeEmptyLoadingBar(engine::World& world) {
    engine::GameObject& bar = world.CreateObject("LoadingBar");
    bar.CreateChild("Progress").AddComponent<engine::Image>().SetFillAmount(0.0f);
    return bar.AddComponent<LoadingBar>();
}

TEST_F(SceneManagerTest, LoadingBarFollowsTheProgressWithoutMovingBack) {
    LoadingBar& bar = MakeEmptyLoadingBar(world);
    engine::GameObject::KeepAcrossLoads(bar.Object());
    bar.progressImg->SetFillAmount(0.5f);

    Request(kLoaderTimeScene, std::nullopt, &bar);
    // Tick 1 starts the load; then the bar gets the progress of each tick end before.
    const float expected[] = {0.5f, 0.5f, 2.0f / 3.0f, 1.0f};
    for (std::size_t tick = 1; tick <= std::size(expected); ++tick) {
        driver.RunFrames(1);
        EXPECT_FLOAT_EQ(bar.progressImg->FillAmount(), expected[tick - 1]) << "tick " << tick;
    }
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SceneManagerTest, LeavesABarOfTheReplacedSceneAlone) {
    LoadingBar& bar = MakeEmptyLoadingBar(world);

    Request(kLoaderTimeScene, std::nullopt, &bar);
    FinishLoad();

    EXPECT_EQ(world.Find("LoadingBar"), nullptr);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
