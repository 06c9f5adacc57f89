// The start screen: the two Time games with a save each, any mode at either difficulty, the
// saved game, the settings panel, rating and sharing, and the back key to quit.
#pragma once

#include "board/DifficultLevel.h"
#include "engine/input/ScreenPoint.h"
#include "game/GameMode.h"
#include "screens/BaseScene.h"

class HomeSceneLinks;

namespace engine {
class GameObject;
}  // namespace engine

/// Carried by the object named "Home". Its start-up makes the music and sound holders that
/// do not exist yet, starts the ads and shows the banner. A click (here and below) is the
/// click sound played once.
class HomeScene : public BaseScene {
  public:
    HomeScene();

    static constexpr const char* kSceneName = "Home";
    /// The scene the online button switches to; it is not part of this game.
    static constexpr const char* kOnlineScene = "Online";
    /// Seconds without input on this screen, once the privacy statement is accepted, after
    /// which the demo starts by itself.
    static constexpr double kDemoAfterIdleSeconds = 60.0;

    /// Waits one tick.
    engine::Routine Initialize(GeneralOptions options) override;

    /// Save mode 0: continues its saved Time game at Normal, or starts a new one.
    void OnDynamic();
    /// Save mode 1: continues its saved Time game at Hard, or starts a new one.
    void OnClassic();
    /// A new game of `gameMode` at Normal.
    void OnClickNormalDifficulLevel();
    /// A new game of `gameMode` at Hard.
    void OnClickHardDifficulLevel();
    /// Click; with a saved game in the current save mode, clears HasSave and continues it in
    /// its stored mode and difficulty.
    void LoadSavedGame();
    /// Asks the scene loader for the mode's scene with "difficultLevel", "gameMode" and
    /// "isSavedGame", on the shared routine runner; a mode outside GameMode does nothing.
    void LoadGame(GameMode gameMode, DifficultLevel difficultLevel, bool isSavedGame);
    /// Click; the demo: a Normal Leisure game played on screen (see DemoPlayer).
    void WatchDemo();
    /// Click only.
    void OnPlayClick();
    /// Click; pops `settingDialog` in.
    void OnSettingClick(engine::GameObject& settingDialog);
    /// Click; pops the statistics dialog in.
    void Statistics(engine::GameObject& statisticsDialog);
    /// Click; pops `dialog` out.
    void OnCloseDialogClick(engine::GameObject& dialog);
    void OnpenSetting();
    void OnCloseSetting();
    /// Opens the store page, then clicks.
    void rate();
    /// Click; shares the store page as the pause popup does.
    void ShareIntent();
    /// Switches to the "Online" scene directly, without the loader.
    void loadScenesOnline();

    // Settings, wired in the scene. The first two change at run time.
    DifficultLevel difficultLevel = DifficultLevel::Normal;
    GameMode gameMode = GameMode::Time;
    /// Templates of the scene (borrowed): copied when their holder does not exist yet.
    const engine::GameObject* musicTemplate = nullptr;
    const engine::GameObject* soundTemplate = nullptr;
    /// The settings panel, borrowed from the scene.
    engine::GameObject* Setting = nullptr;
    /// Borrowed; outlives the scene. Without it rating and sharing only click.
    HomeSceneLinks* links = nullptr;

  protected:
    void Start() override;
    /// The back key going down quits, whatever panel is open; a long idle starts the demo.
    void Update() override;

  private:
    /// The rule of OnDynamic and OnClassic: continue the save mode's game, or start one with
    /// `startNewGame` and mark the save mode as having a save.
    void PlaySaveMode(int saveMode, DifficultLevel difficulty, void (HomeScene::*startNewGame)());
    /// Click; `difficulty`; click again; a new game of `gameMode` at it.
    void StartNewGameAt(DifficultLevel difficulty);
    /// Asks the scene loader for `scene` with the options of a game.
    void LoadGameScene(const char* scene, GameMode mode, DifficultLevel difficulty,
                       bool isSavedGame);
    /// The demo's scene, without a click: the way an idle screen starts it too.
    void StartDemo();
    /// Counts this tick towards the idle time, or starts it again after any input.
    void CountIdleTime();
    double idleSeconds = 0.0;
    engine::ScreenPoint lastPointer;
    static void Click();
};
