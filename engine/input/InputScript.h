// A small text script of input events, for tests and headless runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class Input;

/// One event of a script and the tick it belongs to.
struct ScriptedEvent {
    uint64_t frame;
    InputEvent event;

    friend bool operator==(const ScriptedEvent&, const ScriptedEvent&) = default;
};

/// A picture of the screen to write at the end of a tick.
struct ScriptedScreenshot {
    uint64_t frame;
    std::string file;

    friend bool operator==(const ScriptedScreenshot&, const ScriptedScreenshot&) = default;
};

/// A new size of the window, in pixels, from the start of a tick on.
struct ScriptedResize {
    uint64_t frame;
    int width;
    int height;

    friend bool operator==(const ScriptedResize&, const ScriptedResize&) = default;
};

/// The window losing or regaining the focus at the start of a tick; or, with `application`,
/// the application going to the background (focused false) or coming back.
struct ScriptedFocus {
    uint64_t frame;
    bool focused;
    bool application = false;

    friend bool operator==(const ScriptedFocus&, const ScriptedFocus&) = default;
};

/// The first bad line of a script and what is wrong with it.
struct InputScriptError {
    std::size_t line;  // from 1
    std::string message;

    /// "line 3: ..." for the user.
    std::string Describe() const;
};

/// Parsed input events with their frames. One command per line; blank lines and
/// everything from '#' to the end of a line are ignored:
///
///     frame N down X Y          the primary mouse button goes down at screen pixel (X, Y)
///     frame N up X Y            it goes up there
///     frame N move X Y          the mouse moves there
///     frame N back              the back key is pressed and released (a tap)
///     frame N key K [down|up]   key K goes down, up, or without a word both (a tap); K is
///                               back, fullscreen, up, down, left, right, confirm (Enter),
///                               hint, shuffle, time, pause, undo (Ctrl+Z), next (Tab)
///                               or previous (Shift+Tab)
///     frame N wheel S           the mouse wheel turns S steps (positive: away, scrolling up)
///     frame N press NAME        a tap on the centre of the visible button named NAME
///     frame N tap K             a tap on the centre of the visible button at K modulo
///                               their count, in the trace's order; none when none is shown
///     frame N cell R C          a tap on the centre of cell (R, C) of the board shown
///     frame N screenshot FILE   the frame drawn at the end of tick N is written to FILE
///     frame N resize W H        the window is W x H pixels from the start of tick N on
///     frame N focus lost|gained the window loses or regains the focus at the start of tick N
///     frame N app paused|resumed the application goes to the background or comes back then
///
/// N is the tick number as Time::FrameCount() counts it (the first tick is 1); it never
/// decreases from one command to the next. X and Y are decimal numbers, R and C whole
/// numbers from 0; W and H whole numbers from 1 to kMaxWindowSide; NAME and FILE are one
/// word each. The events of one frame happen in that tick in line order (see Input for a
/// second tap within a tick, and for a name with nothing to tap). Screenshots, resizes and
/// focus changes are for the run to carry out; they are not input.
class InputScript {
  public:
    using ParseResult = std::variant<InputScript, InputScriptError>;
    /// The largest window side a resize may ask for: a picture stays a few tens of MB.
    static constexpr int kMaxWindowSide = 8192;

    /// The word a `key` command names `key` by.
    static std::string_view KeyName(Key key);
    /// The script, or the error of its first bad line.
    [[nodiscard]] static ParseResult Parse(std::string_view text);

    const std::vector<ScriptedEvent>& Events() const { return events; }
    /// In frame order, like the events.
    const std::vector<ScriptedScreenshot>& Screenshots() const { return screenshots; }
    /// In frame order, like the events.
    const std::vector<ScriptedResize>& Resizes() const { return resizes; }
    /// In frame order, like the events.
    const std::vector<ScriptedFocus>& FocusChanges() const { return focusChanges; }
    /// Queues every event into `input`, each for its frame.
    void QueueInto(Input& input) const;

  private:
    std::vector<ScriptedEvent> events;
    std::vector<ScriptedScreenshot> screenshots;
    std::vector<ScriptedResize> resizes;
    std::vector<ScriptedFocus> focusChanges;
};

}  // namespace engine
