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

std::string FocusedName(const ButtonFocus& focus, const std::vector<NamedButton>& buttons) {
    const std::optional<NamedButton> focused = focus.Focused(buttons);
    return focused ? focused->name : "";
}

TEST(ButtonFocus, KeysStepThroughTheButtonsInReadingOrderAndWrap) {
    struct Case {
        std::string name;
        std::vector<Key> keys;
        std::string focused;
    };
    const Case cases[] = {
        {"nothing pressed", {}, ""},
        {"the first key shows the first button", {Key::Left}, "b"},
        {"tab steps on", {Key::FocusNext, Key::FocusNext}, "d"},
        {"arrows too", {Key::Down, Key::Right, Key::Down}, "a"},
        {"on past the last to the first",
         {Key::FocusNext, Key::FocusNext, Key::FocusNext, Key::FocusNext, Key::FocusNext},
         "b"},
        {"back from the first to the last", {Key::FocusNext, Key::FocusPrevious}, "c"},
        {"up and left step back", {Key::FocusNext, Key::Down, Key::Down, Key::Up, Key::Left}, "b"},
        {"other keys leave it", {Key::FocusNext, Key::Hint, Key::Confirm}, "b"},
    };
    for (const Case& c : cases) {
        ButtonFocus focus;
        for (Key key : c.keys) {
            focus.Press(key, kPopupButtons);
        }
        EXPECT_EQ(FocusedName(focus, kPopupButtons), c.focused) << c.name;
    }
}

TEST(ButtonFocus, AButtonThatWentTakesTheFocusWithItAndANewKeyStartsAgain) {
    ButtonFocus focus;
    focus.Press(Key::FocusNext, kPopupButtons);
    focus.Press(Key::FocusNext, kPopupButtons);  // on "d"
    const std::vector<NamedButton> without_d(kPopupButtons.begin(), kPopupButtons.end() - 1);
    EXPECT_EQ(FocusedName(focus, without_d), "");
    EXPECT_EQ(FocusedName(focus, kPopupButtons), "d") << "back when the button is";
    focus.Press(Key::FocusNext, without_d);
    EXPECT_EQ(FocusedName(focus, without_d), "b");
    focus.Hide();
    EXPECT_EQ(FocusedName(focus, kPopupButtons), "");
    focus.Press(Key::FocusNext, {});
    EXPECT_EQ(FocusedName(focus, kPopupButtons), "") << "no buttons, no focus";
}

class InputFocusTest : public testing::Test {
  protected:
    void SetUp() override { rig.input.Targets().SetButtons(kPopupButtons); }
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
    rig.input.Push(KeyEvent{Key::Confirm, KeyAction::Down});
    rig.driver.RunFrames(1);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::PointerDownPosition(), (ScreenPoint{500, 140})) << "the centre of d";
    EXPECT_FALSE(Input::KeyDown(Key::Confirm)) << "used up by the tap";
    EXPECT_EQ(rig.input.FocusedButton()->name, "d") << "the tap keeps the focus";

    rig.input.Push(test::Mouse(PointerAction::Move, 5, 5));
    rig.driver.RunFrames(1);
    EXPECT_FALSE(rig.input.FocusedButton()) << "the mouse, even moved, hides it";
}

TEST_F(InputFocusTest, WhileTheBoardHasTheKeysTheFocusStaysAwayAndConfirmIsTheGames) {
    Tap(Key::FocusNext);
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
