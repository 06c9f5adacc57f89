// The home screen on a headless loop with a scene loader, a store on a temporary folder and
// a silent audio device: the save-mode rule, the continue button, the difficulty buttons,
// its start-up, rating and sharing, and the back key.
#include "screens/HomeScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "HomeTestServices.h"
#include "ads/Media.h"
#include "audio/AudioHolders.h"
#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "screens/HomeSceneLinks.h"
#include "screens/SceneManager.h"
#include "settings/Settings.h"

namespace {

// Calls the home screen's button operations directly and checks which game they start, what they
// store and how often they click. The world holds small test scenes: "Boot" makes the scene
// loader, "Home" carries the real HomeScene, and each game scene has a screen that only records
// the options it was given. A press therefore travels from HomeScene through the loader to that
// screen's Initialize, which appends to the fixture's list. As loading takes ticks, tests run
// frames until an entry appears. Clicks are counted on the audio device, which also shows their
// order against the store page and sharing.
constexpr const char* kHomeGameScenes[] = {"LeisureModeScene", "TimeModeScene",
                                           "ChallengeModeScene", "SurvivalModeScene"};

/// What a game screen loaded from home was handed.
struct HomeGameStart {
    std::string scene;
    DifficultLevel difficultLevel;
    GameMode gameMode;
    bool isSavedGame;
};

// Made anew with every game scene that loads, while all of them append to the one list of the
// fixture. An entry there means that a game really started, not just that a load was asked for.
class HomeTestGameScreen : public BaseScene {
  public:
    explicit HomeTestGameScreen(std::vector<HomeGameStart>& starts) : starts(&starts) {}

    engine::Routine Initialize(GeneralOptions options) override {
        // The exact number catches an option that is added or dropped without the checks below
        // being adapted.
        EXPECT_EQ(options.size(), 4u) << "the three options and previousScene";
        EXPECT_EQ(options.Get<std::string>("previousScene"), "Home");
        starts->push_back({Object().Name(), options.Get<DifficultLevel>("difficultLevel"),
                           options.Get<GameMode>("gameMode"), options.Get<bool>("isSavedGame")});
        // Makes this function a coroutine, which ends without waiting for anything.
        co_return;
    }

  private:
    std::vector<HomeGameStart>* starts;  // the fixture's, which outlives every scene
};

/// Records each call with the number of clicks played by then.
class HomeTestLinks : public HomeSceneLinks {
  public:
    explicit HomeTestLinks(const engine::NullAudioDevice& device) : device(&device) {}

    // Storing the number of clicks rather than a flag shows the order: 0 means the page opened
    // before any click sounded.
    void OpenStorePage() override { storeOpenedAfterClicks.push_back(Clicks()); }
    void ShareStorePage(engine::GameObject& toastParent) override {
        sharedAfterClicks.push_back(Clicks());
        toastParents.push_back(&toastParent);
    }

    // Counts over everything the device has played since the test began, so a test with several
    // presses has to compare differences. Music plays through the same device, hence the test of
    // the clip's name.
    int Clicks() const {
        int count = 0;
        for (const auto& playback : device->Played()) {
            count += playback.clip == "click" ? 1 : 0;
        }
        return count;
    }

    std::vector<int> storeOpenedAfterClicks;
    std::vector<int> sharedAfterClicks;
    std::vector<engine::GameObject*> toastParents;

  private:
    const engine::NullAudioDevice* device;
};

// Sets up the store, the silent device and the scenes, and loads "Boot", but leaves "Home" to the
// test, so that saved games can be stored before the screen starts. The save mode is put back to 0
// first because it is static and would carry over from an earlier test.
class HomeSceneTest : public ::testing::Test {
  protected:
    HomeSceneTest() {
        Settings::SetSaveMode(0);  // not stored: a new start is at 0
        loop.SetInput(&input);
        world.RegisterScene("Boot", [](engine::Scene& scene) {
            // The loader is made here, not in "Home", so it is there before the first visit and
            // the screens find it on every later one.
            scene.CreateObject("SceneManager").AddComponent<Zarn::Core::SceneManager>();
        });
        for (const char* name : kHomeGameScenes) {
            // The name is captured by value, because the function runs at a later load, when the
            // loop variable is gone.
            world.RegisterScene(name, [this, name](engine::Scene& scene) {
                scene.CreateObject(name).AddComponent<HomeTestGameScreen>(starts);
            });
        }
        world.RegisterScene("Home", [this](engine::Scene& scene) { BuildHome(scene); });
        world.LoadScene("Boot");
    }
    /// Loads "Home" directly, as the game screens' exit does, and runs its start-up.
    void VisitHome() {
        // Builds a new HomeScene each time and points `screen` and `settingPanel` at the new
        // objects; copies of the old pointers must not be used afterwards.
        world.LoadScene("Home");
        driver.RunFrames(1);
    }

    /// Runs ticks until a requested game screen has started, for at most `ticks`.
    void RunUntilStarted(int ticks = 10) {
        // Returns at once if the list already has an entry, so it must be cleared between two
        // starts in one test. Running out of ticks is no failure here; the caller checks the size
        // of the list.
        for (int i = 0; i < ticks && starts.empty(); ++i) {
            driver.RunFrames(1);
        }
    }

    void StoreGame(int saveMode, GameMode mode, DifficultLevel level) {
        // Comes first because the save mark is kept per save mode, under "HAS_SAVE0" for mode 0.
        // The last line returns to 0, the mode of a new start.
        Settings::SetSaveMode(saveMode);
        Settings::SetHasSave(1);
        Settings::SetGameMode(static_cast<int>(mode));
        Settings::SetDifficultLevel(static_cast<int>(level));
        Settings::SetSaveMode(0);
    }

    HomeTestServices services;
    engine::PrefsStore& store = services.store;
    engine::NullAudioDevice& device = services.device;
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::World& world = loop.GetWorld();
    engine::Input input;
    HomeTestLinks links{device};
    std::vector<HomeGameStart> starts;
    // Set by BuildHome, so null until the first visit.
    HomeScene* screen = nullptr;
    engine::GameObject* settingPanel = nullptr;

  private:
    void BuildHome(engine::Scene& scene) {
        engine::GameObject& root = scene.CreateObject("Home");
        screen = &root.AddComponent<HomeScene>();
        // Not the Time mode, so that a test can tell whether an operation changed it.
        screen->gameMode = GameMode::Leisure;  // as a scene may set it
        // The templates, the links and the panel are assigned while the scene is being built,
        // before the screen's start-up needs them.
        screen->musicTemplate = &AudioHolders::MusicTemplate(scene);
        screen->soundTemplate = &AudioHolders::SoundTemplate(scene);
        screen->links = &links;
        settingPanel = &root.CreateChild("Setting");
        settingPanel->SetActive(false);
        screen->Setting = settingPanel;
    }
};

// One row of the save-mode rule: what is stored, which of the two buttons is pressed, and the game
// that should follow.
struct SaveModeCase {
    const char* name;
    bool classic;  // OnClassic, else OnDynamic
    /// Games stored before the press: save mode, its mode and difficulty.
    std::vector<std::tuple<int, GameMode, DifficultLevel>> stored;
    // The difficulty the game must be given, which can differ from the stored one.
    DifficultLevel startedAt;
    // Whether the game must start as a saved one; the expected number of clicks and the screen's
    // mode follow from it too.
    bool continued;
};

class HomeSaveModeTest : public HomeSceneTest, public testing::WithParamInterface<SaveModeCase> {};

TEST_P(HomeSaveModeTest, PlaysTheTimeModeAtTheRulesDifficultyAndMarksItsSaveMode) {
    const SaveModeCase& rule = GetParam();
    // Stored before the visit, so the screen starts with the saves already in place.
    for (const auto& [saveMode, mode, level] : rule.stored) {
        StoreGame(saveMode, mode, level);
    }
    VisitHome();
    const int saveMode = rule.classic ? 1 : 0;

    rule.classic ? screen->OnClassic() : screen->OnDynamic();
    EXPECT_EQ(Settings::SaveMode(), saveMode);
    EXPECT_EQ(Settings::HasSave(), 1) << "marked at once, before the game saves anything";
    // Continuing leaves the screen's mode at the Leisure that BuildHome set, although the game
    // runs in Time mode; a new game changes the field to Time.
    EXPECT_EQ(screen->gameMode, rule.continued ? GameMode::Leisure : GameMode::Time);
    // Continuing clicks once. A new game clicks twice.
    EXPECT_EQ(links.Clicks(), rule.continued ? 1 : 2);
    RunUntilStarted();

    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].scene, "TimeModeScene");
    EXPECT_EQ(starts[0].gameMode, GameMode::Time) << "whatever mode was stored";
    EXPECT_EQ(starts[0].difficultLevel, rule.startedAt);
    EXPECT_EQ(starts[0].isSavedGame, rule.continued);
}

// The rows show that only the presence of a save in the button's own save mode counts, not what it
// holds. Survival at Hard stored in mode 0 makes OnDynamic continue, yet in Time mode at Normal.
// For OnClassic, a save in mode 0 is no save: its own mode is 1, so it starts a new game at Hard.
INSTANTIATE_TEST_SUITE_P(
    DynamicAndClassic, HomeSaveModeTest,
    testing::Values(SaveModeCase{"DynamicWithoutASave", false, {}, DifficultLevel::Normal, false},
                    SaveModeCase{"ClassicWithoutASave", true, {}, DifficultLevel::Hard, false},
                    SaveModeCase{"DynamicContinuesASurvivalHardSave",
                                 false,
                                 {{0, GameMode::Survival, DifficultLevel::Hard}},
                                 DifficultLevel::Normal,
                                 true},
                    SaveModeCase{"ClassicContinuesItsOwnSave",
                                 true,
                                 {{1, GameMode::Leisure, DifficultLevel::Normal}},
                                 DifficultLevel::Hard,
                                 true},
                    SaveModeCase{"ClassicIgnoresTheOtherSaveMode",
                                 true,
                                 {{0, GameMode::Time, DifficultLevel::Normal}},
                                 DifficultLevel::Hard,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeSceneTest, LoadSavedGameTakesTheStoredModeAndDifficultyAndOnlyOnce) {
    StoreGame(0, GameMode::Survival, DifficultLevel::Hard);
    VisitHome();

    screen->LoadSavedGame();
    EXPECT_EQ(Settings::HasSave(), 0) << "cleared before loading";
    // Had the second press loaded too, its request, the later of the tick, would win.
    Settings::SetGameMode(static_cast<int>(GameMode::Leisure));
    // The mark is already cleared, so this press has nothing to load and only clicks. Had it
    // loaded, the mode changed just above would show up as LeisureModeScene.
    screen->LoadSavedGame();
    EXPECT_EQ(links.Clicks(), 2) << "each press clicks";
    RunUntilStarted();

    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].scene, "SurvivalModeScene");
    EXPECT_EQ(starts[0].difficultLevel, DifficultLevel::Hard);
    EXPECT_TRUE(starts[0].isSavedGame);
}

TEST_F(HomeSceneTest, TheDifficultyButtonsStartANewGameOfTheScreensMode) {
    const struct {
        GameMode mode;
        bool hard;
        const char* scene;
    } cases[] = {
        {GameMode::Leisure, false, "LeisureModeScene"},
        {GameMode::Time, true, "TimeModeScene"},
        {GameMode::Challenge, false, "ChallengeModeScene"},
        {GameMode::Survival, true, "SurvivalModeScene"},
    };
    for (const auto& button : cases) {
        // Without this, the entry of the previous case would end the wait before the new game had
        // started.
        starts.clear();
        VisitHome();
        // The device keeps the sounds of earlier cases, so only the difference belongs to this
        // press.
        const int clicksBefore = links.Clicks();
        screen->gameMode = button.mode;
        button.hard ? screen->OnClickHardDifficulLevel() : screen->OnClickNormalDifficulLevel();
        EXPECT_EQ(links.Clicks() - clicksBefore, 2) << button.scene;
        RunUntilStarted();
        ASSERT_EQ(starts.size(), 1u) << button.scene;
        EXPECT_EQ(starts[0].scene, button.scene);
        EXPECT_EQ(starts[0].gameMode, button.mode);
        EXPECT_EQ(starts[0].difficultLevel,
                  button.hard ? DifficultLevel::Hard : DifficultLevel::Normal);
        EXPECT_FALSE(starts[0].isSavedGame);
    }
    // Checked once after all four starts, since they share one store.
    EXPECT_FALSE(store.HasKey("HAS_SAVE0")) << "only the save-mode rule marks a save";
}

TEST_F(HomeSceneTest, LoadGameOfAModeOutsideTheEnumerationLoadsNothing) {
    VisitHome();
    // The cast makes a value that none of the enumerators has. The wait then uses up its ten
    // ticks, which gives a mistaken load time to show.
    screen->LoadGame(static_cast<GameMode>(4), DifficultLevel::Normal, false);
    RunUntilStarted();
    EXPECT_TRUE(starts.empty());
}

TEST_F(HomeSceneTest, StartUpMakesTheAudioHoldersOnceAndNewAdUnitsOnEveryVisit) {
    VisitHome();
    MusicBase* music = MusicBase::Instance();
    SoundBase* sound = SoundBase::Instance();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(Media::units.size(), 3u);
    // A weak pointer watches the unit without keeping it alive; a shared one would itself stop the
    // unit from expiring.
    const std::weak_ptr<AdUnit> firstBanner = Media::units[0];

    VisitHome();
    EXPECT_EQ(MusicBase::Instance(), music);
    EXPECT_EQ(SoundBase::Instance(), sound);
    EXPECT_TRUE(firstBanner.expired()) << "the second visit kept the first units";
    EXPECT_NE(Media::bannerUnit, nullptr);
    // Comparing the instances would miss a second holder that started its music and was then
    // dropped, so the voices are counted as well.
    int musicVoices = 0;
    for (const auto& playback : device.Played()) {
        musicVoices += playback.clip == "music" ? 1 : 0;
    }
    EXPECT_EQ(musicVoices, 1) << "a second holder started its music";
}

TEST_F(HomeSceneTest, RateOpensTheStoreBeforeItsClickAndShareClicksFirst) {
    VisitHome();
    screen->rate();
    screen->ShareIntent();
    EXPECT_EQ(links.storeOpenedAfterClicks, std::vector<int>{0});
    // The rating's click comes after the page opened, then sharing adds its own before the call: 0
    // clicks at the first record, 2 at the second.
    EXPECT_EQ(links.sharedAfterClicks, std::vector<int>{2});
    ASSERT_EQ(links.toastParents.size(), 1u);
    EXPECT_EQ(links.toastParents[0], &screen->Object());
}

// The first pair switches the panel at once, so no frame is needed between call and check. The
// second pair animates it, and 40 frames outlast the half second that each way takes.
TEST_F(HomeSceneTest, TheSettingsPanelOpensAndClosesBothWays) {
    VisitHome();
    screen->OnpenSetting();
    EXPECT_TRUE(settingPanel->ActiveSelf());
    screen->OnCloseSetting();
    EXPECT_FALSE(settingPanel->ActiveSelf());

    screen->OnSettingClick(*settingPanel);
    EXPECT_TRUE(settingPanel->ActiveSelf());
    driver.RunFrames(40);  // past the pop-in
    EXPECT_EQ(settingPanel->GetTransform().LocalScale(), engine::Vector3::One());
    screen->OnCloseDialogClick(*settingPanel);
    driver.RunFrames(40);  // past the pop-out
    EXPECT_FALSE(settingPanel->ActiveSelf());
    EXPECT_EQ(links.Clicks(), 2);
}

TEST_F(HomeSceneTest, TheBackKeyQuitsEvenWithTheSettingsPanelOpen) {
    VisitHome();
    screen->OnpenSetting();
    // Shows that the open panel alone does not quit, so the request seen later comes from the key.
    driver.RunFrames(2);
    EXPECT_FALSE(loop.QuitRequested());
    // The event only waits in the input until the next frame handles it.
    input.Push(engine::KeyEvent{engine::Key::Back, engine::KeyAction::Down});
    driver.RunFrames(1);
    EXPECT_TRUE(loop.QuitRequested());
}

}  // namespace
