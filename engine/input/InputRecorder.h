// Writes the input a run takes as an input script, so that a replay takes the same input.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "engine/input/ScreenPoint.h"

namespace engine {

/// Input tells its recorder every event it applies, in the tick it applies it (see
/// Input::SetRecorder); the recorder writes each as a line of the InputScript format. A tap
/// by name is written as the pointer press and release it became, and every pointer as the
/// mouse, so the replay needs no buttons or board to find. Lines are flushed as they are
/// written: a run that crashes keeps what it took up to then.
class InputRecorder {
  public:
    /// `out` must outlive the recorder.
    explicit InputRecorder(std::ostream& out) : out(out) {}

    /// A line a replay skips (or its options reader reads): "# text".
    void Comment(std::string_view text);
    /// The pointer pressed, released or moved at `at` in tick `frame`.
    void Pointer(uint64_t frame, PointerAction action, ScreenPoint at);
    /// A key went down or up in tick `frame`.
    void KeyChange(uint64_t frame, Key key, KeyAction action);
    /// The wheel turned `steps` in tick `frame`.
    void Wheel(uint64_t frame, float steps);
    /// The window lost or regained the focus before tick `frame`; only a headless replay
    /// can give it back.
    void Focus(uint64_t frame, bool focused);

  private:
    std::ostream& out;
};

}  // namespace engine
