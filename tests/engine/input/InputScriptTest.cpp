// Parsing input scripts, their errors, and their delivery tick by tick.
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "InputRig.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using test::InputRig;

// Turns short script texts into events, checks them or the reported error, then queues parsed
// scripts into a live Input and reads the pointer flags after each tick. Texts that should parse
// mostly pass through this helper, which records a test failure for an error and returns an empty
// script so the test can go on. Delivery tests depend on order: a script is queued first, targets
// and grid must be in place by the tick in which a tap is due, and one tick is run for each
// expected flag string.
InputScript Parsed(std::string_view text) {
    auto result = InputScript::Parse(text);
    if (const auto* error = std::get_if<InputScriptError>(&result)) {
        ADD_FAILURE() << error->Describe();
        return {};
    }
    return std::get<InputScript>(std::move(result));
}

// Leaves the device and button of the event at their defaults, since a script line gives only an
// action and a position.
ScriptedEvent Pointer(uint64_t frame, PointerAction action, float x, float y) {
    return {frame, PointerEvent{action, {x, y}}};
}

ScriptedEvent KeyAt(uint64_t frame, Key key, KeyAction action) {
    return {frame, KeyEvent{key, action}};
}

// Spells out "down" after each key name so that a line gives exactly one event, which keeps the
// expected vector to a single entry.
TEST(InputScriptParse, EveryKeyHasItsName) {
    const std::pair<const char*, Key> names[] = {
        {"back", Key::Back},       {"fullscreen", Key::Fullscreen},
        {"up", Key::Up},           {"down", Key::Down},
        {"left", Key::Left},       {"right", Key::Right},
        {"confirm", Key::Confirm}, {"hint", Key::Hint},
        {"shuffle", Key::Shuffle}, {"time", Key::ExtraTime},
        {"pause", Key::Pause},     {"undo", Key::Undo},
        {"next", Key::FocusNext},  {"previous", Key::FocusPrevious},
    };
    // Breaks the build when the number of keys and the number of rows differ, so adding a key
    // forces a row here.
    static_assert(std::size(names) == kKeyCount, "a key without a script name");
    for (const auto& [name, key] : names) {
        const auto parsed = InputScript::Parse(std::string("frame 2 key ") + name + " down");
        // Must stop the test on a parse error, because std::get on the other alternative below
        // would throw.
        ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << name;
        EXPECT_EQ(std::get<InputScript>(parsed).Events(),
                  std::vector<ScriptedEvent>{KeyAt(2, key, KeyAction::Down)})
            << name;
    }
}

// Compares whole event lists, so a surplus, missing or reordered event fails too. A key command
// without "down" or "up" is a full tap: "frame 30 back" gives Down then Up, both for frame 30,
// while "frame 5 key back down" gives one event.
TEST(InputScriptParse, EachCommandGivesItsEvents) {
    using enum PointerAction;
    struct Case {
        const char* line;
        std::vector<ScriptedEvent> events;
    };
    // The last rows fix the whitespace rules: leading blanks, tabs, a trailing carriage return and
    // anything from '#' on are dropped, so the row for frame 7 still gives a plain down at 1, 2.
    // Screenshot and resize lines parse but add no input event.
    const Case cases[] = {
        {"frame 10 down 640 360", {Pointer(10, Down, 640, 360)}},
        {"frame 12 up 1.5 -2", {Pointer(12, Up, 1.5f, -2)}},
        {"frame 1 move 0 0", {Pointer(1, Move, 0, 0)}},
        {"frame 30 back",
         {KeyAt(30, Key::Back, KeyAction::Down), KeyAt(30, Key::Back, KeyAction::Up)}},
        {"frame 4 key fullscreen",
         {KeyAt(4, Key::Fullscreen, KeyAction::Down), KeyAt(4, Key::Fullscreen, KeyAction::Up)}},
        {"frame 5 key back down", {KeyAt(5, Key::Back, KeyAction::Down)}},
        {"frame 6 key back up", {KeyAt(6, Key::Back, KeyAction::Up)}},
        {"frame 8 press GameScene.OnPauseClick", {{8, ButtonTap{"GameScene.OnPauseClick"}}}},
        {"frame 9 press ThemeItem.OnClick:2", {{9, ButtonTap{"ThemeItem.OnClick:2"}}}},
        {"frame 9 tap 0", {{9, PickedButtonTap{0}}}},
        {"frame 9 tap 4000000", {{9, PickedButtonTap{4000000}}}},
        {"frame 9 cell 3 11", {{9, CellTap{3, 11}}}},
        {"frame 9 cell 0 0", {{9, CellTap{0, 0}}}},
        {"frame 11 wheel -2.5", {{11, WheelEvent{-2.5f}}}},
        {"frame 9 screenshot shot.png", {}},
        {"frame 9 resize 1920 1080", {}},
        {"  frame\t7   down 1 2   # with a comment\r", {Pointer(7, Down, 1, 2)}},
        {"# only a comment", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // For rows that expect no events, only the failure recorded in Parsed tells a rejected
        // line from one that rightly gives nothing.
        EXPECT_EQ(Parsed(c.line).Events(), c.events);
    }
}

// Mixes both line endings and leaves the last line without one. Order within a frame matters: an
// up delivered before its down would be ignored as a release of something not held.
TEST(InputScriptParse, LinesKeepTheirOrderAcrossBlankAndCommentLines) {
    const InputScript script = Parsed(
        "# a tap, then back\n"
        "\n"
        "frame 3 down 10 20\r\n"
        "frame 3 up 10 20\n"
        "frame 9 back");
    EXPECT_EQ(script.Events(), (std::vector<ScriptedEvent>{
                                   Pointer(3, PointerAction::Down, 10, 20),
                                   Pointer(3, PointerAction::Up, 10, 20),
                                   KeyAt(9, Key::Back, KeyAction::Down),
                                   KeyAt(9, Key::Back, KeyAction::Up),
                               }));
}

// Each text has one fault, and the parser must return an error rather than a partial script.
TEST(InputScriptParse, BadLinesNameTheirLineAndTheFault) {
    struct Case {
        const char* text;
        // Counted from 1, with blank and comment lines included: in the text that starts with "#
        // fine" the bad line is the fourth.
        std::size_t line;
        const char* fragment;  // part of the message
    };
    // Limits shown here: frames start at 1, cells take whole numbers from 0, sizes run from 1 to
    // 8192, and numbers with a tail such as "3x" or "2px" are refused. Frames may not go
    // backwards, and that order spans all kinds of line: a back for frame 4 after a screenshot for
    // frame 5 is an error.
    const Case cases[] = {
        {"down 1 2", 1, "start with 'frame N'"},
        {"frame", 1, "frame number"},
        {"frame x down 1 2", 1, "frame number"},
        {"frame 0 down 1 2", 1, "frame number from 1"},
        {"frame -3 down 1 2", 1, "frame number"},
        {"frame 3x down 1 2", 1, "frame number"},
        {"frame 3", 1, "expected an action"},
        {"frame 3 jump 1 2", 1, "unknown action 'jump'"},
        {"frame 3 press", 1, "button name"},
        {"frame 3 press A.B C", 1, "unexpected 'C'"},
        {"frame 3 tap", 1, "number K"},
        {"frame 3 tap -1", 1, "number K"},
        {"frame 3 tap Menu.Open", 1, "number K"},
        {"frame 3 cell 1", 1, "two whole numbers"},
        {"frame 3 cell -1 2", 1, "two whole numbers"},
        {"frame 3 cell 1 2.5", 1, "two whole numbers"},
        {"frame 3 cell 1 99999999999", 1, "two whole numbers"},
        {"frame 3 cell 1 2 3", 1, "unexpected '3'"},
        {"frame 3 wheel", 1, "number of steps after wheel"},
        {"frame 3 wheel up", 1, "number of steps after wheel"},
        {"frame 3 wheel 1 2", 1, "unexpected '2'"},
        {"frame 3 screenshot", 1, "file name"},
        {"frame 3 screenshot a.png b.png", 1, "unexpected 'b.png'"},
        {"frame 5 screenshot a.png\nframe 4 back", 2, "frame 4 comes after frame 5"},
        {"frame 5 back\nframe 4 screenshot a.png", 2, "frame 4 comes after frame 5"},
        {"frame 3 resize 800", 1, "two whole numbers W H from 1 to 8192"},
        {"frame 3 resize 0 600", 1, "two whole numbers W H"},
        {"frame 3 resize 800 8193", 1, "two whole numbers W H"},
        {"frame 3 resize 800 600.5", 1, "two whole numbers W H"},
        {"frame 3 resize 800 600 2", 1, "unexpected '2'"},
        {"frame 5 resize 800 600\nframe 4 back", 2, "frame 4 comes after frame 5"},
        {"frame 3 focus", 1, "lost or gained"},
        {"frame 3 focus away", 1, "lost or gained"},
        {"frame 3 focus lost now", 1, "unexpected 'now'"},
        {"frame 3 app", 1, "paused or resumed"},
        {"frame 3 app lost", 1, "paused or resumed"},
        {"frame 5 focus lost\nframe 4 back", 2, "frame 4 comes after frame 5"},
        {"frame 3 down 1", 1, "two numbers"},
        {"frame 3 down 1 y", 1, "two numbers"},
        {"frame 3 down 1 2px", 1, "two numbers"},
        {"frame 3 down 1 inf", 1, "two numbers"},
        {"frame 3 up 1 2 3", 1, "unexpected '3'"},
        {"frame 3 back now", 1, "unexpected 'now'"},
        {"frame 3 key", 1, "key name"},
        {"frame 3 key space", 1, "unknown key 'space'"},
        {"frame 3 key back twice", 1, "down or up"},
        {"frame 3 key back down up", 1, "unexpected 'up'"},
        {"# fine\n\nframe 2 back\nframe 1 back", 4, "frame 1 comes after frame 2"},
        {"frame 99999999999999999999999 back", 1, "frame number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = InputScript::Parse(c.text);
        const auto* error = std::get_if<InputScriptError>(&result);
        // get_if gives null when the text parsed after all, and the checks below dereference the
        // pointer.
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->line, c.line);
        // Matches only a fragment, so the wording around it may change without breaking the table.
        EXPECT_NE(error->message.find(c.fragment), std::string::npos) << error->message;
    }
}

TEST(InputScriptParse, ScreenshotsAreKeptApartFromTheInput) {
    const InputScript script = Parsed(
        "frame 2 screenshot first.png\n"
        "frame 3 back\n"
        "frame 3 screenshot second.png # after the tap\n");
    EXPECT_EQ(script.Screenshots(),
              (std::vector<ScriptedScreenshot>{{2, "first.png"}, {3, "second.png"}}));
    // The single "back" line accounts for both events, its press and its release; the two
    // screenshots add none.
    EXPECT_EQ(script.Events().size(), 2u);
}

// Both ends of the size range are accepted, 1 as a width and 8192 as a height; one step beyond is
// an error in the table of bad lines.
TEST(InputScriptParse, ResizesAreKeptApartFromTheInput) {
    const InputScript script = Parsed(
        "frame 2 resize 1920 1080\n"
        "frame 3 back\n"
        "frame 3 resize 1 8192 # the extremes\n");
    EXPECT_EQ(script.Resizes(), (std::vector<ScriptedResize>{{2, 1920, 1080}, {3, 1, 8192}}));
    EXPECT_EQ(script.Events().size(), 2u);
    EXPECT_TRUE(script.Screenshots().empty());
}

// Focus and app lines share one list, so their order relative to each other is kept.
TEST(InputScriptParse, FocusChangesAndPausesAreKeptApartFromTheInput) {
    const InputScript script = Parsed(
        "frame 2 focus lost\n"
        "frame 3 back\n"
        "frame 3 focus gained\n"
        "frame 4 app paused\n"
        "frame 5 app resumed\n");
    // The second value is true for gained or resumed. The third is set only for app lines: "app
    // paused" on frame 4 becomes {4, false, true}, while "focus lost" on frame 2 leaves it off.
    EXPECT_EQ(
        script.FocusChanges(),
        (std::vector<ScriptedFocus>{{2, false}, {3, true}, {4, false, true}, {5, true, true}}));
    EXPECT_EQ(script.Events().size(), 2u);
    EXPECT_TRUE(script.Resizes().empty());
}

TEST(InputScriptParse, ErrorDescriptionStartsWithTheLine) {
    const auto result = InputScript::Parse("frame 1 back\nframe 2 jump");
    ASSERT_TRUE(std::holds_alternative<InputScriptError>(result));
    const std::string text = std::get<InputScriptError>(result).Describe();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text has this prefix.
    EXPECT_EQ(text.rfind("line 2: ", 0), 0u) << text;
}

// Frame 6 holds a tap and a second press. The tap shows as "DU" in tick 6, but the second press
// has to wait behind that release, so "DH" appears in tick 7. It is never released, hence the "H"
// in tick 8 beside the back key.
TEST(InputScriptDelivery, EventsArriveInTheTickOfTheirFrame) {
    InputRig rig;
    // The parsed script is a temporary that is gone after this statement, yet its events still
    // arrive in the ticks below.
    Parsed(
        "frame 2 down 640 360\n"
        "frame 4 up 650 370\n"
        "frame 6 down 1 1\n"
        "frame 6 up 1 1\n"
        "frame 6 down 2 2\n"
        "frame 8 back\n")
        .QueueInto(rig.input);
    std::vector<std::string> ticks;
    for (int i = 0; i < 8; ++i) {
        std::string flags = rig.PointerAfterTick();
        // "B" needs both flags in the same tick, which is how a back tap from one script line
        // shows up.
        flags += Input::BackKeyDown() && Input::BackKeyUp() ? "B" : "";
        // The count is read after the tick and is 1 after the first, so each label equals the N of
        // "frame N".
        ticks.push_back(std::to_string(Time::FrameCount()) + ":" + flags);
    }
    EXPECT_EQ(ticks,
              (std::vector<std::string>{"1:", "2:DH", "3:H", "4:U", "5:", "6:DU", "7:DH", "8:HB"}));
    EXPECT_EQ(Input::PointerPosition(), (ScreenPoint{2, 2}));
}

// The button's centre is 100 + 40/2 = 120 and 200 + 20/2 = 210. For "cell 1 2" the second number
// steps along x and the first along y, from the centre of cell 0 0: 50 + 2*10 = 70 and 60 + 1*20 =
// 80.
TEST(InputScriptDelivery, TapsByNameLandOnTheCentreOfTheirTargetWhenDue) {
    InputRig rig;
    rig.input.Targets().SetButtons({{"Menu.Open", {100, 200, 40, 20}}});
    Parsed(
        "frame 2 press Menu.Open\n"
        "frame 3 cell 1 2\n")
        .QueueInto(rig.input);
    EXPECT_EQ(rig.PointerAfterTick(), "");
    EXPECT_EQ(rig.PointerAfterTick(), "DU");
    EXPECT_EQ(Input::PointerDownPosition(), (ScreenPoint{120, 210}));
    // The grid set after the script was queued is the one the tap uses.
    rig.input.Targets().SetBoardGrid({50, 60}, {10, 20});
    EXPECT_EQ(rig.PointerAfterTick(), "DU");
    EXPECT_EQ(Input::PointerDownPosition(), (ScreenPoint{70, 80}));
    EXPECT_FALSE(rig.input.ScriptFailed());
}

// Unlike a press by name, a picked tap that finds no button is no failure: the script carries on
// and the loop keeps running.
TEST(InputScriptDelivery, APickedTapCountsAroundTheVisibleButtonsAndNeedsNone) {
    InputRig rig;
    Parsed("frame 2 tap 3\nframe 3 tap 3\n").QueueInto(rig.input);
    rig.PointerAfterTick();
    EXPECT_EQ(rig.PointerAfterTick(), "") << "no button: no tap";
    EXPECT_FALSE(rig.input.ScriptFailed());
    EXPECT_FALSE(rig.loop.QuitRequested());
    rig.input.Targets().SetButtons({{"A.One", {0, 0, 10, 10}}, {"A.Two", {100, 0, 10, 10}}});
    EXPECT_EQ(rig.PointerAfterTick(), "DU");
    // With two buttons, 3 modulo 2 is index 1, which is "A.Two", centred at 100 + 10/2 = 105 and
    // 5.
    EXPECT_EQ(Input::PointerDownPosition(), (ScreenPoint{105, 5})) << "3 modulo 2 is the second";
}

// Both taps are due in tick 1, but a tick takes no new press after a release, so the second slips
// to tick 2. The third tick proves that nothing is left in the queue.
TEST(InputScriptDelivery, ASecondTapInOneTickWaitsForTheNext) {
    InputRig rig;
    rig.input.Targets().SetButtons({{"A.Go", {0, 0, 10, 10}}});
    Parsed("frame 1 press A.Go\nframe 1 press A.Go\n").QueueInto(rig.input);
    EXPECT_EQ(rig.PointerAfterTick(), "DU");
    EXPECT_EQ(rig.PointerAfterTick(), "DU");
    EXPECT_EQ(rig.PointerAfterTick(), "");
}

// One script names a button that is not in the list, the other taps a cell although no grid was
// set. Targets are looked up when the tap is due, so the first tick still passes without failure.
TEST(InputScriptDelivery, ATapWithNothingToHitFailsTheScriptAndQuits) {
    const char* scripts[] = {"frame 2 press Menu.Gone", "frame 2 cell 0 0"};
    for (const char* text : scripts) {
        SCOPED_TRACE(text);
        // A fresh rig for each script, so that neither the failure nor the quit request can come
        // from the one before.
        InputRig rig;
        rig.input.Targets().SetButtons({{"Menu.Open", {0, 0, 10, 10}}});
        Parsed(text).QueueInto(rig.input);
        rig.PointerAfterTick();
        EXPECT_FALSE(rig.input.ScriptFailed());
        EXPECT_EQ(rig.PointerAfterTick(), "");
        EXPECT_TRUE(rig.input.ScriptFailed());
        EXPECT_TRUE(rig.loop.QuitRequested());
    }
}

}  // namespace
}  // namespace engine
