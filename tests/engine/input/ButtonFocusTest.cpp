// The keys' focus among the tappable buttons, and Confirm tapping the focused one.
#include "engine/input/ButtonFocus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "InputRig.h"

namespace engine {
namespace {

/// Two rows of a popup, listed by name as the tracker lists them: "b" and "d" above,
/// "a" and "c" below; reading order is b, d, a, c.
const std::vector<NamedButton> kPopupButtons = {
    {"a", {100, 300, 200, 80}},
    {"b", {100, 100, 200, 80}},
    {"c", {400, 300, 200, 80}},
    {"d", {400, 100, 200, 80}},
};

// Turns the lack of a focus into an empty name, so that the tests can compare plain strings.
std::string FocusedName(const ButtonFocus& focus, const std::vector<NamedButton>& buttons) {
    const std::optional<NamedButton> focused = focus.Focused(buttons);
    return focused ? focused->name : "";
}

/// The focus after pressing `keys` in turn among `buttons`.
std::string FocusAfter(const std::vector<Key>& keys, const std::vector<NamedButton>& buttons) {
    // A new focus for each call, so no case starts from what another one left behind.
    ButtonFocus focus;
    for (Key key : keys) {
        focus.Press(key, buttons);
    }
    return FocusedName(focus, buttons);
}

TEST(ButtonFocus, TabStepsThroughTheButtonsInReadingOrderAndWraps) {
    struct Case {
        std::string name;
        std::vector<Key> keys;
        std::string focused;
    };
    // The first key merely shows the focus on the first button, so a row of Tabs moves it one step
    // fewer than there are keys. Five of them go b, d, a, c and wrap to b.
    const Case cases[] = {
        {"nothing pressed", {}, ""},
        {"the first key shows the first button", {Key::Left}, "b"},
        {"tab steps on", {Key::FocusNext, Key::FocusNext}, "d"},
        {"on past the last to the first",
         {Key::FocusNext, Key::FocusNext, Key::FocusNext, Key::FocusNext, Key::FocusNext},
         "b"},
        {"back from the first to the last", {Key::FocusNext, Key::FocusPrevious}, "c"},
        {"other keys leave it", {Key::FocusNext, Key::Hint, Key::Confirm}, "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FocusAfter(c.keys, kPopupButtons), c.focused) << c.name;
    }
}

/// A home screen's column: a wide title button, two side by side under it, one wide below.
const std::vector<NamedButton> kMenuButtons = {
    {"play", {100, 100, 600, 80}},
    {"left", {100, 250, 250, 80}},
    {"right", {450, 250, 250, 80}},
    {"quit", {100, 400, 600, 80}},
};

/// "in line" is straight right of "from"; "near" is nearer but well below it.
const std::vector<NamedButton> kScatteredButtons = {
    {"from", {0, 0, 100, 100}},
    {"in line", {400, 0, 100, 100}},
    {"near", {200, 250, 100, 100}},
};

TEST(ButtonFocus, AnArrowMovesToTheNearestButtonThatWayAndStaysWithoutOne) {
    struct Case {
        std::string name;
        const std::vector<NamedButton>* layout;
        std::vector<Key> keys;  // the first shows the focus on the first in reading order
        std::string focused;
    };
    // The cases point to shared layouts instead of holding copies of them.
    const auto *popup = &kPopupButtons, *menu = &kMenuButtons, *scattered = &kScatteredButtons;
    using enum Key;
    // "up and left come back" goes b, a, c, d, b. In the menu the centre of "play" is at x = 400
    // and those of "left" and "right" at 225 and 575, both 175 aside, so the tie goes to the
    // first. In the scattered layout "near" is about 320 from "from" and "in line" 400, yet Right
    // picks the one in line.
    const Case cases[] = {
        {"right along a row", popup, {FocusNext, Right}, "d"},
        {"down a column", popup, {FocusNext, Down}, "a"},
        {"up and left come back", popup, {FocusNext, Down, Right, Up, Left}, "b"},
        {"no wrap at the right edge", popup, {FocusNext, Right, Right}, "d"},
        {"no wrap at the top", popup, {FocusNext, Up}, "b"},
        {"down from a wide one to the first of two as near", menu, {FocusNext, Down}, "left"},
        {"down from either half to the wide one", menu, {FocusNext, Down, Right, Down}, "quit"},
        {"up from the right half to the wide one", menu, {FocusNext, Down, Right, Up}, "play"},
        {"sideways never leaves the row", menu, {FocusNext, Left}, "play"},
        {"one in line wins over a nearer one aside", scattered, {FocusNext, Right}, "in line"},
        {"straight down reaches the one aside", scattered, {FocusNext, Down}, "near"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FocusAfter(c.keys, *c.layout), c.focused) << c.name;
    }
}

TEST(ButtonFocus, AButtonThatWentTakesTheFocusWithItAndANewKeyStartsAgain) {
    ButtonFocus focus;
    focus.Press(Key::FocusNext, kPopupButtons);
    focus.Press(Key::FocusNext, kPopupButtons);  // on "d"
    // "d" is the last entry of the list, so leaving off the end removes exactly that button.
    const std::vector<NamedButton> without_d(kPopupButtons.begin(), kPopupButtons.end() - 1);
    // Press remembers the button, and Focused looks it up in the list it is given. A missing
    // button means no focus for now, but it is not forgotten, as the next check shows.
    EXPECT_EQ(FocusedName(focus, without_d), "");
    EXPECT_EQ(FocusedName(focus, kPopupButtons), "d") << "back when the button is";
    // With the remembered button missing, the key acts like a first one: it shows the first button
    // in reading order and does not step on from where "d" was.
    focus.Press(Key::FocusNext, without_d);
    EXPECT_EQ(FocusedName(focus, without_d), "b");
    // Unlike a missing button, hiding really drops the focus: the full list does not bring it
    // back.
    focus.Hide();
    EXPECT_EQ(FocusedName(focus, kPopupButtons), "");
    // With nothing to choose from, the key must leave no focus that would show up once buttons
    // appear.
    focus.Press(Key::FocusNext, {});
    EXPECT_EQ(FocusedName(focus, kPopupButtons), "") << "no buttons, no focus";
}

class InputFocusTest : public testing::Test {
  protected:
    void SetUp() override { rig.input.Targets().SetButtons(kPopupButtons); }
    // Pushed events take effect when a tick runs, so each tap gets a frame of its own and the key
    // is up again before the next one.
    void Tap(Key key) {
        rig.input.Push(KeyEvent{key, KeyAction::Down});
        rig.input.Push(KeyEvent{key, KeyAction::Up});
        rig.driver.RunFrames(1);
    }

    test::InputRig rig;
};

TEST_F(InputFocusTest, ConfirmTapsTheFocusedButtonsCentreInsteadOfReachingTheGame) {
    Tap(Key::FocusNext);
    Tap(Key::FocusNext);
    // The press of the key alone makes a whole tap: pointer down and up arrive in one tick,
    // without waiting for the key's release.
    rig.input.Push(KeyEvent{Key::Confirm, KeyAction::Down});
    rig.driver.RunFrames(1);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerUp());
    // The button d starts at (400, 100) and measures 200 by 80, so its centre is (400 + 100, 100 +
    // 40).
    EXPECT_EQ(Input::PointerDownPosition(), (ScreenPoint{500, 140})) << "the centre of d";
    EXPECT_FALSE(Input::KeyDown(Key::Confirm)) << "used up by the tap";
    EXPECT_EQ(rig.input.FocusedButton()->name, "d") << "the tap keeps the focus";

    // The point (5, 5) lies on none of the buttons; it is the use of the mouse that hides the
    // focus, not what it points at.
    rig.input.Push(test::Mouse(PointerAction::Move, 5, 5));
    rig.driver.RunFrames(1);
    EXPECT_FALSE(rig.input.FocusedButton()) << "the mouse, even moved, hides it";
}

TEST_F(InputFocusTest, TheFocusReachesUnnamedButtonsToo) {
    rig.input.Targets().SetUnnamedButtons({{"#ad/strip", {0, 500, 800, 60}}});
    // The focus goes from b down to a and then to the strip, the only button below that row.
    Tap(Key::FocusNext);
    Tap(Key::Down);
    Tap(Key::Down);
    // Stops the test here if there is no focus, because the next line reads through the optional.
    ASSERT_TRUE(rig.input.FocusedButton());
    EXPECT_EQ(rig.input.FocusedButton()->name, "#ad/strip");
    rig.input.Push(KeyEvent{Key::Confirm, KeyAction::Down});
    rig.driver.RunFrames(1);
    EXPECT_EQ(Input::PointerDownPosition(), (ScreenPoint{400, 530})) << "the strip's centre";
}

TEST_F(InputFocusTest, WhileTheBoardHasTheKeysTheFocusStaysAwayAndConfirmIsTheGames) {
    Tap(Key::FocusNext);
    // The focus is suspended, not dropped: while the board has the keys no button is reported, and
    // Confirm goes through as a plain key without a tap.
    rig.input.SetBoardHasKeys(true);
    EXPECT_FALSE(rig.input.FocusedButton());
    rig.input.Push(KeyEvent{Key::Confirm, KeyAction::Down});
    rig.driver.RunFrames(1);
    EXPECT_TRUE(Input::KeyDown(Key::Confirm));
    EXPECT_FALSE(Input::PointerDown());
    rig.input.SetBoardHasKeys(false);
    EXPECT_EQ(rig.input.FocusedButton()->name, "b") << "the popup's focus comes back";
}

}  // namespace
}  // namespace engine
