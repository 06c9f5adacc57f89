// The board view's texts, its countdown bar and the lose dialog's effect on the saved game.
#include "view/MapUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/GameManager.h"
#include "settings/Settings.h"

namespace {

/// A game screen whose view has its labels and a countdown bar with a time text inside;
/// the time text is left for the view to find.
class MapUITest : public ::testing::Test {
  protected:
    // The callback only fills the pointers when it runs, so the tests depend on LoadScene having
    // built the board before the constructor returns.
    MapUITest() {
        engine::Application::SetPreferences(&store);
        loop.GetWorld().RegisterScene("Game", [this](engine::Scene& scene) {
            engine::GameObject& board = scene.CreateObject("Board");
            view = &board.AddComponent<MapUI>();
            view->LevelText = &board.CreateChild("Level").AddComponent<engine::Text>();
            view->ScoreText = &board.CreateChild("Score").AddComponent<engine::Text>();
            engine::GameObject& barObject = board.CreateChild("CountDownBar");
            bar = &barObject.AddComponent<engine::Image>();
            timeText = &barObject.CreateChild("Time").AddComponent<engine::Text>();
            view->countDownBar = bar;
            manager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
        });
        loop.GetWorld().LoadScene("Game");
    }
    // This body runs before the members are destroyed, so the application lets go of the store
    // while it still exists. The save mode goes back to 0 because one test sets it to 1 through a
    // static call, outside the fixture's own members.
    ~MapUITest() override {
        engine::Application::SetPreferences(nullptr);
        Settings::SetSaveMode(0);
    }

    // The order matters: the store is built from the folder's path, and destruction in reverse
    // takes the loop with its scene first, then the store, then the folder.
    TempFolder folder;
    engine::PrefsStore store{folder.Path()};
    engine::GameLoop loop;
    MapUI* view = nullptr;
    engine::Image* bar = nullptr;
    engine::Text* timeText = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(MapUITest, InitializeKeepsTheManagersBoardAndShowsLevelAndScore) {
    // Seven rows and twelve columns differ, so a mix-up of rowNum and colNum would show.
    auto board = std::make_shared<Matrix>(7, 12);
    manager->level = 3;
    manager->score = 1200;
    // The texts are copied inside the callback, which proves that the labels were already filled
    // when onInitialized fired, not merely once Initialize had returned.
    std::vector<std::string> shownWhenReported;
    view->onInitialized = [this, &shownWhenReported] {
        shownWhenReported = {view->LevelText->GetText(), view->ScoreText->GetText()};
    };

    view->Initialize(board, *manager, GameStrategy::Top);
    EXPECT_EQ(view->matrix.get(), board.get());
    EXPECT_EQ(view->gameManager, manager);
    EXPECT_EQ(view->gameStrategy, GameStrategy::Top);
    EXPECT_EQ(view->rowNum, 7);
    EXPECT_EQ(view->colNum, 12);
    EXPECT_EQ(shownWhenReported, (std::vector<std::string>{"Lv.3", "Score: 1200"}));

    // The label has to follow the manager's present score without a second Initialize.
    manager->score = 4200;
    view->UpdateScoreTxt();
    EXPECT_EQ(view->ScoreText->GetText(), "Score: 4200");
}

TEST_F(MapUITest, TheTimeTextShowsMinutesAndSecondsTruncatedWithTheirSign) {
    struct Case {
        float remainTime;
        const char* text;
    };
    // 125.7 is cut to 125 s, which is 2 min 5 s. Hours are not split off, so 3600 stays 60:00.
    // Below zero the cut goes towards zero (-3.5 gives -3), and each part has its own sign in
    // front of two digits: -65 is -1 min and -5 s.
    const Case kCases[] = {
        {125.7f, "02:05"},  {5.9f, "00:05"},   {0.0f, "00:00"},
        {3600.0f, "60:00"}, {-3.5f, "00:-03"}, {-65.0f, "-01:-05"},
    };
    ASSERT_EQ(view->countdownText, timeText);
    view->Initialize(std::make_shared<Matrix>(7, 12), *manager, GameStrategy::Normal);
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.remainTime);
        manager->remainTime = test.remainTime;
        // The fraction is passed in and the time comes from the manager, so the bar stays at a
        // quarter while the text changes from case to case.
        view->UpdateCountDownBar(0.25f);
        EXPECT_EQ(timeText->GetText(), test.text);
        EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
    }
}

// Initialize is not called here, so there is no remaining time to show: the bar must still take
// its fraction and the text must stay empty.
TEST_F(MapUITest, TheBarFillsBeforeTheViewKnowsItsManager) {
    view->UpdateCountDownBar(0.4f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
    EXPECT_EQ(timeText->GetText(), "");
}

TEST_F(MapUITest, TheLoseDialogDropsTheCurrentSaveAndWritesTheStoreToDisk) {
    store.SetInt("HAS_SAVE0", 1);
    store.SetInt("HAS_SAVE1", 1);
    Settings::SetSaveMode(1);

    view->ShowLoseDialog();
    // A second store opened on the same folder sees what is on disk, not what the first holds in
    // memory. The default of -1 tells a missing key from a written 0.
    const engine::PrefsStore onDisk(folder.Path());
    EXPECT_EQ(onDisk.GetInt("HAS_SAVE1", -1), 0);
    EXPECT_EQ(onDisk.GetInt("HAS_SAVE0", -1), 1);
}

}  // namespace
