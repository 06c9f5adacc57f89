/*
 * Reads an input script line by line into events, screenshots, resizes and focus changes, and
 * queues the events into an Input. Parse cuts off comments and splits a line into Words; ParseLine
 * checks the frame, and Command picks the function that takes the remaining words. Each of these
 * hands back a LineResult, in which a string means an error, and the first error ends the parse.
 * Frames may repeat but not go back, so every list comes out in frame order.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/input/Input.h"

namespace engine {

namespace {

/// The words of one line, read from left to right.
class Words {
  public:
    // Splits at spaces, tabs and carriage returns, so lines ending in "\r\n" read like any others.
    // Runs of separators count as one: "frame  12 up" gives "frame", "12" and "up".
    explicit Words(std::string_view line) {
        while (true) {
            const std::size_t start = line.find_first_not_of(" \t\r");
            if (start == std::string_view::npos) {
                return;
            }
            line.remove_prefix(start);
            // The last word has no separator after it; min turns the npos of that search into the
            // length of what is left.
            const std::size_t end = std::min(line.find_first_of(" \t\r"), line.size());
            words.push_back(line.substr(0, end));
            line.remove_prefix(end);
        }
    }

    bool Empty() const { return words.empty(); }
    bool AtEnd() const { return next == words.size(); }
    std::optional<std::string_view> Next() {
        if (AtEnd()) {
            return std::nullopt;
        }
        return words[next++];
    }

  private:
    // Views into the text given to Parse, which must outlive them; what a result keeps is copied
    // into a std::string.
    std::vector<std::string_view> words;
    std::size_t next = 0;
};

/// The events, the screenshot or the resize of one line, or what is wrong with it.
using LineResult = std::variant<std::vector<ScriptedEvent>, ScriptedScreenshot, ScriptedResize,
                                ScriptedFocus, std::string>;

std::string Quoted(std::string_view word) {
    std::string text = "'";
    text += word;
    text += "'";
    return text;
}

// from_chars stops at the first character that does not fit, so the end is compared too: "12a" is
// refused, not read as 12. A number too large for 64 bits sets the error, and 0 is refused because
// frames count from 1.
std::optional<uint64_t> ParseFrame(std::string_view word) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value == 0) {
        return std::nullopt;
    }
    return value;
}

// Takes the optional that Words::Next returns, so a missing word and a malformed one both come out
// as none and the caller needs one check. "-1" parses as an int and is turned away by the sign
// test.
std::optional<int> ParseIndex(std::optional<std::string_view> word) {
    if (!word) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), value);
    if (error != std::errc() || end != word->data() + word->size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseCoordinate(std::optional<std::string_view> word) {
    if (!word) {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), value);
    // from_chars also reads "inf" and "nan" as floats; isfinite keeps them out of positions and
    // wheel steps.
    if (error != std::errc() || end != word->data() + word->size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// The script's name of every key, in the order of Key: read by the parser, written by the
/// recorder.
constexpr std::array<std::string_view, kKeyCount> kKeyNames{
    "back", "fullscreen", "up",   "down",  "left", "right", "confirm",
    "hint", "shuffle",    "time", "pause", "undo", "next",  "previous",
};

// The place in the table is the enum's value, so the table must follow the order of Key: "left" is
// found at 4, which is Key::Left. Names match in lower case only.
std::optional<Key> ParseKey(std::string_view word) {
    const auto found = std::find(kKeyNames.begin(), kKeyNames.end(), word);
    if (found == kKeyNames.end()) {
        return std::nullopt;
    }
    return static_cast<Key>(found - kKeyNames.begin());
}

LineResult PointerCommand(uint64_t frame, PointerAction action, Words& words) {
    // Read in two statements because each Next() moves on a word: X has to be taken before Y.
    const auto x = ParseCoordinate(words.Next());
    const auto y = ParseCoordinate(words.Next());
    if (!x || !y) {
        return std::string("expected two numbers X Y after the action");
    }
    // Device and id keep their defaults, so a scripted pointer is the mouse's primary button.
    return std::vector<ScriptedEvent>{{frame, PointerEvent{action, {*x, *y}}}};
}

/// A key going down, up, or with no phase given both.
LineResult KeyCommand(uint64_t frame, Key key, std::optional<std::string_view> phase) {
    const ScriptedEvent down{frame, KeyEvent{key, KeyAction::Down}};
    const ScriptedEvent up{frame, KeyEvent{key, KeyAction::Up}};
    if (!phase) {
        // Both carry the same frame; PushAt keeps the order of equal frames, so the press stays
        // ahead of the release.
        return std::vector<ScriptedEvent>{down, up};
    }
    if (*phase == "down") {
        return std::vector<ScriptedEvent>{down};
    }
    if (*phase == "up") {
        return std::vector<ScriptedEvent>{up};
    }
    return "expected down or up after the key, not " + Quoted(*phase);
}

LineResult NamedKeyCommand(uint64_t frame, Words& words) {
    const auto name = words.Next();
    if (!name) {
        return std::string("expected a key name (back, confirm, up, ...)");
    }
    const auto key = ParseKey(*name);
    if (!key) {
        return "unknown key " + Quoted(*name) + " (see the key names of InputScript.h)";
    }
    // With no word left, Next() gives none, which KeyCommand takes as a full press and release.
    return KeyCommand(frame, *key, words.Next());
}

LineResult PressCommand(uint64_t frame, Words& words) {
    const auto name = words.Next();
    if (!name) {
        return std::string("expected a button name after press");
    }
    // The name is a single word, so a button whose name holds a space or a '#' cannot be pressed
    // this way.
    return std::vector<ScriptedEvent>{{frame, ButtonTap{std::string(*name)}}};
}

LineResult TapCommand(uint64_t frame, Words& words) {
    const auto pick = ParseIndex(words.Next());
    if (!pick) {
        return std::string("expected a whole number K from 0 after tap");
    }
    // ParseIndex has refused negative numbers, so the cast keeps the value.
    return std::vector<ScriptedEvent>{{frame, PickedButtonTap{static_cast<uint32_t>(*pick)}}};
}

LineResult CellCommand(uint64_t frame, Words& words) {
    const auto row = ParseIndex(words.Next());
    const auto column = ParseIndex(words.Next());
    if (!row || !column) {
        return std::string("expected two whole numbers R C from 0 after cell");
    }
    return std::vector<ScriptedEvent>{{frame, CellTap{*row, *column}}};
}

LineResult ScreenshotCommand(uint64_t frame, Words& words) {
    const auto file = words.Next();
    if (!file) {
        return std::string("expected a file name after screenshot");
    }
    return ScriptedScreenshot{frame, std::string(*file)};
}

LineResult ResizeCommand(uint64_t frame, Words& words) {
    const auto width = ParseIndex(words.Next());
    const auto height = ParseIndex(words.Next());
    // ParseIndex lets 0 through, hence the lower bound here; a side that is missing or no number
    // fails as well.
    const auto fits = [](std::optional<int> side) {
        return side && *side >= 1 && *side <= InputScript::kMaxWindowSide;
    };
    if (!fits(width) || !fits(height)) {
        return "expected two whole numbers W H from 1 to " +
               std::to_string(InputScript::kMaxWindowSide) + " after resize";
    }
    return ScriptedResize{frame, *width, *height};
}

LineResult FocusCommand(uint64_t frame, Words& words) {
    const auto change = words.Next();
    // An optional without a value equals no word, so a line that ends after "focus" falls through
    // to the error.
    if (change == "lost" || change == "gained") {
        return ScriptedFocus{frame, change == "gained"};
    }
    return std::string("expected lost or gained after focus");
}

// Shares the coordinate parser, so fractions and negative steps are accepted: "wheel -0.5" gives
// -0.5.
LineResult WheelCommand(uint64_t frame, Words& words) {
    const auto steps = ParseCoordinate(words.Next());
    if (!steps) {
        return std::string("expected a number of steps after wheel");
    }
    return std::vector<ScriptedEvent>{{frame, WheelEvent{*steps}}};
}

LineResult ApplicationCommand(uint64_t frame, Words& words) {
    const auto change = words.Next();
    if (change == "paused" || change == "resumed") {
        // The third field is what tells this change from the one FocusCommand makes, which leaves
        // it at its default.
        return ScriptedFocus{frame, change == "resumed", true};
    }
    return std::string("expected paused or resumed after app");
}

// Each branch takes just the words it needs and leaves the rest for ParseLine to complain about. A
// new action needs a branch here and a mention in the message at the end.
LineResult Command(uint64_t frame, std::string_view action, Words& words) {
    if (action == "down") {
        return PointerCommand(frame, PointerAction::Down, words);
    }
    if (action == "up") {
        return PointerCommand(frame, PointerAction::Up, words);
    }
    if (action == "move") {
        return PointerCommand(frame, PointerAction::Move, words);
    }
    if (action == "back") {
        // Passes no phase and reads no word, so "back down" is refused for its extra word; "key
        // back down" is the way to hold the key.
        return KeyCommand(frame, Key::Back, std::nullopt);
    }
    if (action == "key") {
        return NamedKeyCommand(frame, words);
    }
    if (action == "wheel") {
        return WheelCommand(frame, words);
    }
    if (action == "press") {
        return PressCommand(frame, words);
    }
    if (action == "tap") {
        return TapCommand(frame, words);
    }
    if (action == "cell") {
        return CellCommand(frame, words);
    }
    if (action == "screenshot") {
        return ScreenshotCommand(frame, words);
    }
    if (action == "resize") {
        return ResizeCommand(frame, words);
    }
    if (action == "focus") {
        return FocusCommand(frame, words);
    }
    if (action == "app") {
        return ApplicationCommand(frame, words);
    }
    return "unknown action " + Quoted(action) +
           " (expected down, up, move, back, key, wheel, press, tap, cell, screenshot, resize, "
           "focus or app)";
}

/// A line that is not blank: `frame N`, then a command, then nothing more.
LineResult ParseLine(Words& words, uint64_t previousFrame) {
    if (words.Next() != "frame") {
        return std::string("expected a line to start with 'frame N'");
    }
    const auto frameWord = words.Next();
    const auto frame = frameWord ? ParseFrame(*frameWord) : std::nullopt;
    if (!frame) {
        return std::string("expected a frame number from 1 after 'frame'");
    }
    // Equal frames pass: after 5, 5 and 7, another 7 is fine and a 6 is an error.
    if (*frame < previousFrame) {
        return "frame " + std::to_string(*frame) + " comes after frame " +
               std::to_string(previousFrame);
    }
    const auto action = words.Next();
    if (!action) {
        return std::string("expected an action after the frame number");
    }
    LineResult result = Command(*frame, *action, words);
    // A command's own error goes first; leftover words are reported only when the command itself
    // was understood.
    if (!std::holds_alternative<std::string>(result) && !words.AtEnd()) {
        return "unexpected " + Quoted(*words.Next()) + " after the command";
    }
    return result;
}

}  // namespace

std::string InputScriptError::Describe() const {
    std::string text = "line ";
    text += std::to_string(line);
    text += ": ";
    text += message;
    return text;
}

// Indexes without a range check, so `key` must be one of the enumerators. The recorder writes
// these names and ParseKey reads them.
std::string_view InputScript::KeyName(Key key) {
    return kKeyNames[static_cast<std::size_t>(key)];
}

InputScript::ParseResult InputScript::Parse(std::string_view text) {
    InputScript script;
    std::size_t lineNumber = 0;
    uint64_t lastFrame = 0;
    while (!text.empty()) {
        // Counts blank and comment lines too, so that an error names the line an editor shows.
        ++lineNumber;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // Skips the newline as well, but not past the end: for a last line "ab" without one, end
        // is 2 and min(3, 2) removes just the 2 characters.
        text.remove_prefix(std::min(end + 1, text.size()));

        // Without a '#', find gives npos, and substr then takes the whole line.
        Words words(line.substr(0, line.find('#')));
        if (words.Empty()) {
            continue;
        }
        LineResult result = ParseLine(words, lastFrame);
        if (auto* message = std::get_if<std::string>(&result)) {
            return InputScriptError{lineNumber, std::move(*message)};
        }
        if (auto* screenshot = std::get_if<ScriptedScreenshot>(&result)) {
            // Each kind of result moves lastFrame on, so the order of frames is checked across all
            // lines and not just among events.
            lastFrame = screenshot->frame;
            script.screenshots.push_back(std::move(*screenshot));
            continue;
        }
        if (const auto* resize = std::get_if<ScriptedResize>(&result)) {
            lastFrame = resize->frame;
            script.resizes.push_back(*resize);
            continue;
        }
        if (const auto* focus = std::get_if<ScriptedFocus>(&result)) {
            lastFrame = focus->frame;
            script.focusChanges.push_back(*focus);
            continue;
        }
        // The other alternatives have been dealt with above, so the vector is what remains. It
        // holds two events for a key without a phase and one otherwise.
        for (ScriptedEvent& event : std::get<std::vector<ScriptedEvent>>(result)) {
            lastFrame = event.frame;
            script.events.push_back(std::move(event));
        }
    }
    return script;
}

// Queues copies, so the script stays whole and can be queued again. Screenshots, resizes and focus
// changes are not passed on here; they stay in the script's own lists.
void InputScript::QueueInto(Input& input) const {
    for (const ScriptedEvent& scripted : events) {
        input.PushAt(scripted.frame, scripted.event);
    }
}

}  // namespace engine
