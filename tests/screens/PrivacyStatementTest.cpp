// The privacy statement at start-up for each stored answer, and its acceptance.
#include "screens/PrivacyStatement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Text.h"

namespace {

// Both texts are compared letter by letter with what the statement logs, so their spelling must
// stay. They also share the prefix "pricy" that `StatementLines` filters on.
constexpr const char* kAcceptedLine = "pricyyyyyyyyyyyyyyyyyy";
constexpr const char* kUnansweredLine = "pricyyyyyyyyyyyyyyyyyy nulll";
constexpr const char* kBlankScene = "PrivacyBlank";

class PrivacyStatementTest : public ::testing::Test {
  protected:
    PrivacyStatementTest() {
        engine::Application::Reset();
        engine::Application::SetPreferences(&store);
        // An empty scene to load between launches, so that the objects of the launch before are
        // gone.
        loop.GetWorld().RegisterScene(kBlankScene, [](engine::Scene&) {});
    }
    // This body runs before the members are destroyed, so the application is reset while the store
    // still exists.
    ~PrivacyStatementTest() override { engine::Application::Reset(); }

    /// The screen as the home scene makes it: the panel shown, the menu hidden; then its
    /// start-up.
    void Launch() {
        engine::GameObject& root = loop.GetWorld().CreateObject("Home");
        popup = &root.CreateChild("Popup");
        menu = &root.CreateChild("Menu");
        menu->SetActive(false);
        // The fields are filled after the component is added but before the first tick. Start-up
        // runs in that tick and finds them set.
        statement = &root.AddComponent<PrivacyStatement>();
        statement->popup = popup;
        statement->obj = menu;
        statement->contentUI = &popup->CreateChild("Content").AddComponent<engine::Text>();
        statement->content = "What is stored where.";
        statement->link = "file:///usr/share/pairline/assets/privacy.html";
        driver.RunFrames(1);
    }

    /// The lines of the statement's start-up, in order.
    std::vector<std::string> StatementLines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.text.starts_with("pricy")) {
                EXPECT_EQ(entry.level, engine::LogLevel::Info);
                lines.push_back(entry.text);
            }
        }
        return lines;
    }

    // Members are destroyed in reverse order: the driver goes before the loop it refers to, and
    // the store before its folder.
    TempFolder folder;
    engine::PrefsStore store{folder.Path()};
    engine::LogCapture log;
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    // The world owns these objects. The pointers hold until the next scene load, and `Launch` sets
    // them anew.
    engine::GameObject* popup = nullptr;
    engine::GameObject* menu = nullptr;
    PrivacyStatement* statement = nullptr;
};

TEST_F(PrivacyStatementTest, StartUpFollowsTheStoredAnswer) {
    // The content text is filled in only when no answer is stored, so it stays empty in the other
    // rows, even where the panel is shown.
    const struct {
        std::optional<int> stored;
        bool panelShown;
        bool menuShown;
        std::vector<std::string> lines;
        std::string text;
    } cases[] = {
        {std::nullopt, true, false, {kUnansweredLine}, "What is stored where."},
        {1, false, true, {kAcceptedLine}, ""},
        // Neither rule applies: the scene's own visibility stays.
        {0, true, false, {}, ""},
        {2, true, false, {}, ""},
    };
    for (const auto& answer : cases) {
        const std::string name = answer.stored ? std::to_string(*answer.stored) : "absent";
        // The blank scene is loaded before the log is cleared, so that `StatementLines` sees only
        // lines from this case's launch.
        loop.GetWorld().LoadScene(kBlankScene);
        log.Clear();
        if (answer.stored) {
            store.SetInt("PrivacyStatement", *answer.stored);
        } else {
            // The store is shared by all cases, so an absent answer has to be made by deleting the
            // key. That keeps the rows independent of their order.
            store.DeleteKey("PrivacyStatement");
        }
        Launch();
        EXPECT_EQ(popup->ActiveSelf(), answer.panelShown) << name;
        EXPECT_EQ(menu->ActiveSelf(), answer.menuShown) << name;
        EXPECT_EQ(StatementLines(), answer.lines) << name;
        EXPECT_EQ(statement->contentUI->GetText(), answer.text) << name;
    }
}

TEST_F(PrivacyStatementTest, AcceptStoresAtOnceAndClosesATenthOfASecondLater) {
    Launch();
    statement->Accept();
    // No tick has run since `Accept`, so the answer is stored by the call itself and does not wait
    // for the delayed closing.
    EXPECT_EQ(store.GetInt("PrivacyStatement"), 1);
    // The delay of 0.1 s is 6/60 s. The checks sit one tick to either side, at 5 and 7, so that
    // rounding at the sixth tick cannot decide the result.
    driver.RunFrames(5);  // 5/60 s
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_FALSE(menu->ActiveSelf());
    driver.RunFrames(2);  // 7/60 s
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_TRUE(menu->ActiveSelf());
}

TEST_F(PrivacyStatementTest, OpenLinkOpensTheLink) {
    Launch();
    statement->OpenLink();
    EXPECT_EQ(engine::Application::OpenedUrls(),
              std::vector<std::string>{"file:///usr/share/pairline/assets/privacy.html"});
}

}  // namespace
