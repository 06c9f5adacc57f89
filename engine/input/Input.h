// The engine's input: the queue that backends fill and the snapshot each tick reads.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/InputSource.h"
#include "engine/input/ButtonFocus.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/PrimaryPointer.h"
#include "engine/input/ScreenPoint.h"
#include "engine/input/ScriptTargets.h"

namespace engine {

class InputRecorder;

/// Backends push small events; the loop polls (`loop.SetInput(&input)`, or through a
/// PointerDispatcher), which turns the events that are due into this tick's snapshot.
/// Components read it through the static queries, which answer for the Input that exists
/// (false and zero when none does). At most one Input exists at a time.
///
/// Timing: a flag is true for exactly the tick whose poll took the event. A tick holds at
/// most one press and one release of a button, the press first: a press that comes after
/// this tick's release (a second tap) waits for the next tick, and every event queued
/// behind it waits too, so the order of events is kept.
///
/// A scripted tap by name (ButtonTap, CellTap) finds its point in Targets() when it comes
/// due. When there is nothing of that name to tap, the script cannot go on meaningfully:
/// the error is logged, ScriptFailed() turns true and the loop is asked to quit.
///
/// Keys also move a focus among the buttons of Targets() (see ButtonFocus) and Confirm taps
/// the focused one, as a tap on its centre, in the same tick; not while the board view
/// holds the keys for its cursor (SetBoardHasKeys).
class Input : public InputSource {
  public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The Input that exists, or null.
    static Input* Current();

    /// Queues an event for the next poll.
    void Push(InputEvent event);
    /// Queues an event for the tick whose Time::FrameCount() is `frame`, or for the next
    /// poll when that tick has passed. Events of one frame keep the order they were pushed.
    void PushAt(uint64_t frame, InputEvent event);
    /// Queues an event the game makes itself (a demo's tap) for the next poll: it acts as
    /// any other, but it is not the player's (see PlayerPressed) and is not recorded.
    void PushGenerated(InputEvent event);
    /// Starts this tick's snapshot and takes the events that are due.
    void Poll() override;
    const InputSnapshot& Snapshot() const { return snapshot; }

    /// What scripted taps by name aim at; the game keeps it up to date.
    ScriptTargets& Targets() { return targets; }
    /// Marks this tick's press as taken by a UI target (the dispatcher does, before any
    /// Update), so that what lies under the UI ignores it.
    void TakePointerDown() { snapshot.pointerDownTaken = true; }
    /// From now on every event applied is also written to `recorder` (null stops it);
    /// borrowed, it must outlive its use here.
    void SetRecorder(InputRecorder* recorder) { this->recorder = recorder; }
    /// A scripted tap found nothing to tap.
    bool ScriptFailed() const { return scriptFailed; }
    /// The board view is being played: the direction keys and Confirm are its cursor's.
    void SetBoardHasKeys(bool has) { boardHasKeys = has; }
    /// The button the keys focused, while it can be tapped; none when hidden or held off.
    std::optional<NamedButton> FocusedButton() const;

    /// The pointer (see PrimaryPointer) went down in this tick.
    static bool PointerDown() { return Now().pointer.Pressed(); }
    /// The pointer went down in this tick and no UI target took it: a press for the world.
    static bool PointerDownUntaken() { return PointerDown() && !Now().pointerDownTaken; }
    /// The pointer went up in this tick; with a quick tap, PointerDown() is true as well.
    static bool PointerUp() { return Now().pointer.Released(); }
    /// The pointer is down at the end of this tick's input.
    static bool PointerHeld() { return Now().pointer.Held(); }
    /// The pointer went down, up or moved in this tick: the player is using the mouse or
    /// touch, so the keys' cursor and focus step aside.
    static bool PointerStirred() { return Now().pointerStirred; }
    /// The pointer's latest screen position.
    static ScreenPoint PointerPosition() { return Now().pointerPosition; }
    /// Where this tick's press happened; differs from PointerPosition() when the pointer
    /// moved or lifted later in the same tick.
    static ScreenPoint PointerDownPosition() { return Now().pointerDownPosition; }

    static bool KeyDown(Key key) { return Now().KeyState(key).Pressed(); }
    static bool KeyUp(Key key) { return Now().KeyState(key).Released(); }
    static bool KeyHeld(Key key) { return Now().KeyState(key).Held(); }
    static bool BackKeyDown() { return KeyDown(Key::Back); }
    static bool BackKeyUp() { return KeyUp(Key::Back); }
    /// The player pressed something in this tick: a key, the mouse, a finger (any of
    /// them, the primary pointer or not) or a scripted tap; events from PushGenerated do
    /// not count.
    static bool PlayerPressed() { return Current() && Current()->playerPressed; }
    /// Wheel steps turned in this tick, all of them added up.
    static float WheelSteps() { return Now().wheelSteps; }

  private:
    struct Queued {
        uint64_t frame;
        InputEvent event;
        bool generated = false;
    };

    /// The current Input's snapshot, or an empty one.
    static const InputSnapshot& Now();
    /// Applies the event; false, with nothing changed, when it must wait for the next tick.
    bool Apply(const InputEvent& event);
    /// Behind the events of its frame and of every frame before.
    void Enqueue(Queued queued);
    /// Applies the first queued event, noting whether the player pressed.
    bool ApplyQueued(const Queued& queued);
    bool ApplyPointer(const PointerEvent& event);
    bool ApplyKey(const KeyEvent& event);
    /// What a key press did to the focus: nothing (the key is for the game), a tap of the
    /// focused button (the key is used up), or a tap that must wait for the next tick.
    enum class FocusUse { None, Tapped, Wait };
    /// Moves the focus, or taps the focused button on Confirm.
    FocusUse ApplyFocusKey(Key key);
    bool ApplyTap(std::optional<ScreenPoint> centre, const std::string& missing);
    void FailScript(const std::string& message);
    /// The recorder, unless none is set or the event applied was generated by the game.
    InputRecorder* Recording() const { return applyingGenerated ? nullptr : recorder; }

    std::deque<Queued> queue;  // by frame, then in push order
    PrimaryPointer primary;
    InputSnapshot snapshot;
    ScriptTargets targets;
    ButtonFocus focus;
    bool boardHasKeys = false;
    bool scriptFailed = false;
    InputRecorder* recorder = nullptr;
    bool playerPressed = false;
    bool applyingGenerated = false;
};

}  // namespace engine
