/*
 * Turns each input it is told of into a line of text, "frame N" and a command in the words that
 * InputScript::Parse reads. Floats are written exactly and key names come from the parser's own
 * table, so both survive the round trip.
 */
#include "engine/input/InputRecorder.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/input/InputScript.h"

namespace engine {

namespace {

/// The shortest text that reads back as exactly `value`.
std::string Exact(float value) {
    // 32 characters hold the shortest form of any float, such as the 14 of -1.1754944e-38.
    // to_chars adds no terminating null, so the string ends at result.ptr.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

const char* ActionWord(PointerAction action) {
    switch (action) {
        case PointerAction::Down:
            return "down";
        case PointerAction::Up:
            return "up";
        case PointerAction::Move:
            break;
    }
    return "move";
}

}  // namespace

void InputRecorder::Comment(std::string_view text) {
    out << "# " << text << '\n' << std::flush;
}

void InputRecorder::Pointer(uint64_t frame, PointerAction action, ScreenPoint at) {
    out << "frame " << frame << ' ' << ActionWord(action) << ' ' << Exact(at.x) << ' '
        << Exact(at.y) << '\n'
        << std::flush;
}

void InputRecorder::KeyChange(uint64_t frame, Key key, KeyAction action) {
    // The phase is written each time, because to the parser a key line without one means down and
    // up together.
    out << "frame " << frame << " key " << InputScript::KeyName(key) << ' '
        << (action == KeyAction::Down ? "down" : "up") << '\n'
        << std::flush;
}

void InputRecorder::Wheel(uint64_t frame, float steps) {
    out << "frame " << frame << " wheel " << Exact(steps) << '\n' << std::flush;
}

void InputRecorder::Focus(uint64_t frame, bool focused) {
    out << "frame " << frame << " focus " << (focused ? "gained" : "lost") << '\n' << std::flush;
}

}  // namespace engine
