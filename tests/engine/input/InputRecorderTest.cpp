// What the input recorder writes: the events Input applies, as a script that gives them back.
#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "InputRig.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

using test::Finger;
using test::InputRig;
using test::Mouse;

std::vector<ScriptedEvent> RecorderReadBack(const std::string& text) {
    auto parsed = InputScript::Parse(text);
    if (const auto* error = std::get_if<InputScriptError>(&parsed)) {
        ADD_FAILURE() << error->Describe() << "\n" << text;
        return {};
    }
    return std::get<InputScript>(parsed).Events();
}

ScriptedEvent RecordedMouse(uint64_t frame, PointerAction action, float x, float y) {
    return {frame, PointerEvent{action, {x, y}}};
}

TEST(InputRecorder, WritesEachEventSoThatTheScriptGivesItBackExactly) {
    using enum PointerAction;
    const std::vector<ScriptedEvent> events = {
        RecordedMouse(1, Down, 0.1f, 719.99f),
        RecordedMouse(1, Up, 1e-7f, -3.25f),
        RecordedMouse(7, Move, 1234.5678f, 1.0f / 3.0f),
        {9, KeyEvent{Key::Back, KeyAction::Down}},
        {9, KeyEvent{Key::Fullscreen, KeyAction::Up}},
        {9, WheelEvent{-1.0f / 3.0f}},
        {12, WheelEvent{2.0f}},
    };
    std::ostringstream out;
    InputRecorder recorder(out);
    recorder.Comment("options: --seed 3");
    for (const ScriptedEvent& scripted : events) {
        if (const auto* pointer = std::get_if<PointerEvent>(&scripted.event)) {
            recorder.Pointer(scripted.frame, pointer->action, pointer->position);
        } else if (const auto* wheel = std::get_if<WheelEvent>(&scripted.event)) {
            recorder.Wheel(scripted.frame, wheel->steps);
        } else {
            const auto& key = std::get<KeyEvent>(scripted.event);
            recorder.KeyChange(scripted.frame, key.key, key.action);
        }
    }
    EXPECT_TRUE(out.str().starts_with("# options: --seed 3\n")) << out.str();
    EXPECT_EQ(RecorderReadBack(out.str()), events);
}

// Focus changes are no input: they come back among the script's focus changes.
TEST(InputRecorder, WritesFocusChangesAsTheScriptsFocusLines) {
    std::ostringstream out;
    InputRecorder recorder(out);
    recorder.Focus(30, false);
    recorder.Focus(31, true);
    auto parsed = InputScript::Parse(out.str());
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << out.str();
    EXPECT_EQ(std::get<InputScript>(parsed).FocusChanges(),
              (std::vector<ScriptedFocus>{{30, false}, {31, true}}));
}

// Only what the game took, in the tick it took it: a second finger and a right click are
// not the pointer, a tap by name is the press and release it became, a press that waited
// for the next tick is written for that tick.
TEST(InputRecorder, InputWritesWhatItAppliesInTheTickItAppliesIt) {
    InputRig rig;
    std::ostringstream out;
    InputRecorder recorder(out);
    rig.input.SetRecorder(&recorder);
    rig.input.Targets().SetButtons({{"Play", ScreenRect{10, 20, 30, 40}}});
    const uint64_t first = Time::FrameCount() + 1;
    rig.input.PushAt(first, Finger(PointerAction::Down, 1, 5, 6));
    rig.input.PushAt(first, Finger(PointerAction::Down, 2, 50, 60));
    rig.input.PushAt(first, Mouse(PointerAction::Down, 7, 8, 2));
    rig.input.PushAt(first, Finger(PointerAction::Up, 1, 5, 6));
    rig.input.PushAt(first, Finger(PointerAction::Up, 2, 50, 60));
    rig.input.PushAt(first, ButtonTap{"Play"});
    rig.input.PushAt(first, KeyEvent{Key::Back, KeyAction::Down});
    rig.input.PushAt(first, WheelEvent{1.5f});
    rig.driver.RunFrames(2);
    rig.input.SetRecorder(nullptr);
    using enum PointerAction;
    const std::vector<ScriptedEvent> expected = {
        RecordedMouse(first, Down, 5, 6),
        RecordedMouse(first, Up, 5, 6),
        RecordedMouse(first + 1, Down, 25, 40),
        RecordedMouse(first + 1, Up, 25, 40),
        {first + 1, KeyEvent{Key::Back, KeyAction::Down}},
        {first + 1, WheelEvent{1.5f}},
    };
    EXPECT_EQ(RecorderReadBack(out.str()), expected);
}

}  // namespace
}  // namespace engine
