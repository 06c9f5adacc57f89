// The named buttons a script can press: which are listed, where, and when the trace hears.
#include "engine/render/ButtonTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "UiRig.h"
#include "engine/render/Button.h"
#include "engine/trace/Trace.h"

namespace engine {
namespace {

class ButtonTrackerTest : public ::testing::Test, protected test::UiRig {
  protected:
    ButtonTrackerTest() { loop.AddObserver(tracker); }
    ~ButtonTrackerTest() override { Trace::Close(); }

    /// A 100 x 50 (reference pixels) button centred `position` from the canvas centre.
    Button& AddNamed(const std::string& name, Vec2 position = {}) {
        Button& button = AddElement(name, {0.5f, 0.5f}, {100.0f, 50.0f}, position)
                             .Object()
                             .AddComponent<Button>();
        button.SetTraceName(name);
        return button;
    }
    /// Another canvas over the whole screen, of that sorting order.
    GameObject& AddCanvas(const std::string& name, int order) {
        GameObject& object = world.CreateObject(name);
        auto& other = object.AddComponent<Canvas>();
        other.SetReferenceResolution({400.0f, 300.0f});
        other.SetSortingOrder(order);
        return object;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const NamedButton& button : ButtonTracker::VisibleButtons(world)) {
            names.push_back(button.name);
        }
        return names;
    }
    void StartTrace() {
        std::string error;
        ASSERT_TRUE(Trace::Open(folder.Path() / "trace.jsonl", error)) << error;
    }
    std::string Traced() {
        Trace::Close();
        return folder.Read("trace.jsonl");
    }

    ScriptTargets targets;
    ButtonTracker tracker{targets};
    TempFolder folder;
};

TEST_F(ButtonTrackerTest, ListsOnlyNamedButtonsThatCanBeTappedSortedByName) {
    AddNamed("Menu.Zoom");
    AddNamed("Menu.Open", {0.0f, 60.0f});
    AddNamed("Menu.Open", {0.0f, -60.0f});
    AddNamed("", {0.0f, 120.0f}).Object().SetName("unnamed");  // clear of the others
    AddNamed("Menu.Hidden").Object().SetActive(false);
    AddNamed("Menu.Off").SetEnabled(false);
    AddNamed("Menu.Locked").SetInteractable(false);
    AddNamed("Menu.Offscreen", {1000.0f, 0.0f});
    const std::vector<NamedButton> listed = ButtonTracker::VisibleButtons(world);
    ASSERT_EQ(Names(),
              (std::vector<std::string>{"Menu.Offscreen", "Menu.Open", "Menu.Open", "Menu.Zoom"}));
    // Of one name, the higher one on the screen first.
    EXPECT_LT(listed[1].rect.y, listed[2].rect.y);
}

// A popup's blocker is an unnamed button over the screen: what lies under it cannot be
// tapped, what is drawn over it (the popup's own buttons) can.
TEST_F(ButtonTrackerTest, LeavesOutButtonsThatABlockerCovers) {
    AddNamed("Screen.Under");
    AddNamed("Screen.Beside", {150.0f, 0.0f});
    AddElement("blocker", {0.5f, 0.5f}, {200.0f, 300.0f}).Object().AddComponent<Button>();
    AddNamed("Popup.Yes", {0.0f, 60.0f});
    // A lower sorting order is drawn under this canvas, whatever its place in the world.
    GameObject& below = AddCanvas("below", -1);
    AddElement(below, "lowBlocker", {0.5f, 0.5f}, {400.0f, 300.0f}).Object().AddComponent<Button>();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Popup.Yes", "Screen.Beside"}));

    GameObject& above = AddCanvas("above", 1);
    AddElement(above, "topBlocker", {0.5f, 0.5f}, {400.0f, 300.0f}).Object().AddComponent<Button>();
    EXPECT_TRUE(Names().empty());
}

// An ad's body is an unnamed button with a click: the keys can focus it, though no script
// presses it and the trace does not list it. A blocker, clicking nothing, is skipped.
TEST_F(ButtonTrackerTest, UnnamedButtonsThatClickSomethingAreHandedOnForTheFocusAlone) {
    StartTrace();
    AddNamed("Menu.Open");
    RectTransform& ad = AddElement("ad", {0.5f, 0.5f}, {300.0f, 60.0f}, {0.0f, -100.0f});
    AddElement(ad.Object(), "strip", {0.5f, 0.5f}, {300.0f, 60.0f})
        .Object()
        .AddComponent<Button>()
        .onClick.AddListener([] {});
    AddElement("blocker", {0.5f, 0.5f}, {100.0f, 50.0f}, {0.0f, 100.0f})
        .Object()
        .AddComponent<Button>();
    driver.RunFrames(1);
    std::vector<std::string> focusable;
    for (const NamedButton& button : targets.Focusable()) {
        focusable.push_back(button.name);
    }
    EXPECT_EQ(focusable, (std::vector<std::string>{"Menu.Open", "#canvas/ad/strip"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Menu.Open"}));
    EXPECT_FALSE(targets.ButtonCentre("#canvas/ad/strip"));
    EXPECT_EQ(Traced(),
              "{\"frame\":1,\"event\":\"buttons\",\"items\":[{\"name\":\"Menu.Open\","
              "\"rect\":[300.0,250.0,500.0,350.0]}]}\n");
}

TEST_F(ButtonTrackerTest, RectanglesAreInWindowPixelsAtAnyWindowSize) {
    AddNamed("Menu.Open", {50.0f, 0.0f});
    struct Case {
        float width, height;
        ScreenRect expected;
    };
    // Reference 400 x 300: scaled by 2 at 800 x 600; at 1000 x 600 by 2 as well, centred.
    const Case cases[] = {
        {800.0f, 600.0f, {400.0f, 250.0f, 200.0f, 100.0f}},
        {1000.0f, 600.0f, {500.0f, 250.0f, 200.0f, 100.0f}},
        {400.0f, 300.0f, {200.0f, 125.0f, 100.0f, 50.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::SetSize(c.width, c.height);
        driver.RunFrames(1);
        ASSERT_EQ(targets.Buttons().size(), 1u);
        test::ExpectRect(targets.Buttons()[0].rect, c.expected);
    }
}

TEST_F(ButtonTrackerTest, TracesTheListOnlyOnTicksThatChangeIt) {
    StartTrace();
    Button& open = AddNamed("Menu.Open");
    driver.RunFrames(3);
    open.SetInteractable(false);
    driver.RunFrames(2);
    open.SetInteractable(true);
    open.Object().GetComponent<RectTransform>()->SetAnchoredPosition({10.0f, 0.0f});
    driver.RunFrames(1);
    EXPECT_EQ(Traced(),
              "{\"frame\":1,\"event\":\"buttons\",\"items\":[{\"name\":\"Menu.Open\","
              "\"rect\":[300.0,250.0,500.0,350.0]}]}\n"
              "{\"frame\":4,\"event\":\"buttons\",\"items\":[]}\n"
              "{\"frame\":6,\"event\":\"buttons\",\"items\":[{\"name\":\"Menu.Open\","
              "\"rect\":[320.0,250.0,520.0,350.0]}]}\n");
    EXPECT_EQ(targets.ButtonCentre("Menu.Open"), (ScreenPoint{420.0f, 300.0f}));
}

}  // namespace
}  // namespace engine
