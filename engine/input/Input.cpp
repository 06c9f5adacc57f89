/*
 * Turns queued events into the snapshot that the static queries answer from. The pushes keep the
 * queue ordered by frame; Poll clears the last tick's flags, then applies due events from the
 * front until none is left or one has to wait. Scripted taps and a Confirm on the focused button
 * end up as a press and a release in ApplyPointer. Pointer, key and wheel input that takes effect
 * is passed to the recorder, unless the game generated it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/GameLoop.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

Input* current = nullptr;

}  // namespace

Input::Input() {
    assert(!current && "only one Input may exist at a time; destroy the other first");
    current = this;
}

Input::~Input() {
    current = nullptr;
}

Input* Input::Current() {
    return current;
}

// Without an Input the queries read a default snapshot that lives for the rest of the run, so
// callers need no null check.
const InputSnapshot& Input::Now() {
    static const InputSnapshot none;
    return current ? current->snapshot : none;
}

void Input::Push(InputEvent event) {
    PushAt(Time::FrameCount(), std::move(event));
}

void Input::PushAt(uint64_t frame, InputEvent event) {
    Enqueue(Queued{frame, std::move(event)});
}

// upper_bound goes past entries of the same frame, so these keep their push order: with frames 3,
// 5, 5, 8 queued, a new 5 lands before the 8. It needs a sorted queue, and Poll, which looks only
// at the front, relies on the same order.
void Input::Enqueue(Queued queued) {
    auto after =
        std::upper_bound(queue.begin(), queue.end(), queued.frame,
                         [](uint64_t due, const Queued& other) { return due < other.frame; });
    queue.insert(after, std::move(queued));
}

void Input::PushGenerated(InputEvent event) {
    Enqueue(Queued{Time::FrameCount(), std::move(event), true});
}

void Input::Poll() {
    snapshot.pointer.BeginTick();
    snapshot.pointerDownTaken = false;
    snapshot.pointerStirred = false;
    for (PressState& key : snapshot.keys) {
        key.BeginTick();
    }
    snapshot.wheelSteps = 0.0f;
    playerPressed = false;
    const uint64_t frame = Time::FrameCount();
    // An event is popped only once applied. One that returns false stays at the front and ends the
    // loop, to be tried again at the next poll ahead of everything behind it.
    while (!queue.empty() && queue.front().frame <= frame && ApplyQueued(queue.front())) {
        queue.pop_front();
    }
}

bool Input::ApplyQueued(const Queued& queued) {
    applyingGenerated = queued.generated;
    const bool applied = Apply(queued.event);
    applyingGenerated = false;
    // A waiting event leaves here, so it counts as a press in the tick that applies it and not
    // before.
    if (!applied || queued.generated) {
        return applied;
    }
    const auto* pointer = std::get_if<PointerEvent>(&queued.event);
    const auto* key = std::get_if<KeyEvent>(&queued.event);
    // Judged from the event, not from its effect: a second finger that is ignored as a pointer
    // counts, and so does a tap that found nothing to hit.
    playerPressed = playerPressed || (pointer && pointer->action == PointerAction::Down) ||
                    (key && key->action == KeyAction::Down) ||
                    std::holds_alternative<ButtonTap>(queued.event) ||
                    std::holds_alternative<PickedButtonTap>(queued.event) ||
                    std::holds_alternative<CellTap>(queued.event);
    return true;
}

bool Input::Apply(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        return ApplyPointer(*pointer);
    }
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        snapshot.wheelSteps += wheel->steps;
        if (InputRecorder* recording = Recording()) {
            recording->Wheel(Time::FrameCount(), wheel->steps);
        }
        return true;
    }
    if (const auto* button = std::get_if<ButtonTap>(&event)) {
        return ApplyTap(targets.ButtonCentre(button->name),
                        "press: no visible button " + button->name);
    }
    if (const auto* picked = std::get_if<PickedButtonTap>(&event)) {
        // Nothing to tap is no failure here: random play often finds no button.
        const std::optional<ScreenPoint> centre = targets.PickedCentre(picked->pick);
        return !centre || ApplyTap(centre, "");
    }
    if (const auto* cell = std::get_if<CellTap>(&event)) {
        return ApplyTap(targets.CellCentre(cell->row, cell->column),
                        "cell: no board to tap " + std::to_string(cell->row) + " " +
                            std::to_string(cell->column) + " on");
    }
    return ApplyKey(std::get<KeyEvent>(event));
}

bool Input::ApplyTap(std::optional<ScreenPoint> centre, const std::string& missing) {
    if (!centre) {
        FailScript(missing);
        // Counts as applied, so that the failed tap leaves the queue instead of failing again at
        // the next poll.
        return true;
    }
    // Checked before either half: were only the press refused inside ApplyPointer, the release
    // would still go through alone.
    if (!snapshot.pointer.CanPressThisTick()) {
        return false;
    }
    ApplyPointer(PointerEvent{PointerAction::Down, *centre});
    ApplyPointer(PointerEvent{PointerAction::Up, *centre});
    return true;
}

void Input::FailScript(const std::string& message) {
    Log::Error(message);
    scriptFailed = true;
    if (GameLoop* loop = GameLoop::Current()) {
        loop->Quit();
    }
}

bool Input::ApplyPointer(const PointerEvent& event) {
    const PointerRole role = primary.RoleOf(event);
    // Refused before Record, so that `primary` has not taken in an event that will come round
    // again.
    if (role == PointerRole::Press && !snapshot.pointer.CanPressThisTick()) {
        return false;
    }
    primary.Record(event);
    if (role == PointerRole::Ignored) {
        return true;
    }
    focus.Hide();
    snapshot.pointerStirred = true;
    if (role == PointerRole::Press) {
        snapshot.pointer.Press();
        snapshot.pointerDownPosition = event.position;
    } else if (role == PointerRole::Release) {
        snapshot.pointer.Release();
        snapshot.pointerUpPosition = event.position;
    }
    snapshot.pointerPosition = event.position;
    if (InputRecorder* recording = Recording()) {
        recording->Pointer(Time::FrameCount(), event.action, event.position);
    }
    return true;
}

bool Input::ApplyKey(const KeyEvent& event) {
    PressState& state = snapshot.KeyState(event.key);
    if (event.action == KeyAction::Down && !state.CanPressThisTick()) {
        return false;
    }
    if (event.action == KeyAction::Up) {
        state.Release();
    } else {
        // A Down for a key already held is a repeat and must not move the focus again.
        const FocusUse use = state.Held() ? FocusUse::None : ApplyFocusKey(event.key);
        if (use == FocusUse::Wait) {
            return false;
        }
        // A Confirm that tapped the focused button is that tap: the board under a popup that
        // the tap closes must not take it too.
        if (use == FocusUse::None) {
            state.Press();
        }
    }
    if (InputRecorder* recording = Recording()) {
        recording->KeyChange(Time::FrameCount(), event.key, event.action);
    }
    return true;
}

Input::FocusUse Input::ApplyFocusKey(Key key) {
    if (boardHasKeys) {
        return FocusUse::None;
    }
    if (ButtonFocus::Moves(key)) {
        focus.Press(key, targets.Focusable());
        // None lets the key through to the game as well: KeyDown also reports an arrow or Tab that
        // moved the focus.
        return FocusUse::None;
    }
    const std::optional<NamedButton> focused = FocusedButton();
    if (key != Key::Confirm || !focused) {
        return FocusUse::None;
    }
    // Unlike other presses, the tap of the focused button keeps the focus where it is.
    const ButtonFocus kept = focus;
    const ScreenRect& r = focused->rect;
    // The tap is the key's doing: a recording keeps the key, which taps again on replay.
    const bool wasGenerated = std::exchange(applyingGenerated, true);
    // The centre of a button at x 100 that is 40 wide is x 120.
    const bool tapped = ApplyTap(ScreenPoint{r.x + r.width / 2.0f, r.y + r.height / 2.0f}, "");
    // Put back rather than set to false: the Confirm may itself be generated, and ApplyKey has yet
    // to ask Recording() about it.
    applyingGenerated = wasGenerated;
    focus = kept;
    return tapped ? FocusUse::Tapped : FocusUse::Wait;
}

std::optional<NamedButton> Input::FocusedButton() const {
    return boardHasKeys ? std::nullopt : focus.Focused(targets.Focusable());
}

}  // namespace engine
