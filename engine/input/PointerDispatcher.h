// Delivers the pointer to the UI: down, up and click on pointer targets.
#pragma once

#include "engine/core/InputSource.h"
#include "engine/core/ObjectHandle.h"
#include "engine/input/ScreenPoint.h"

namespace engine {

class Input;
class PointerTarget;
class World;

/// The loop's input when the game has UI: set it in place of the Input it wraps
/// (`loop.SetInput(&dispatcher)`). Each tick it polls the Input and then, still before any
/// Update, delivers the pointer: a press goes to the topmost target under it (OnPointerDown),
/// which takes it from the world under the UI (Input::PointerDownUntaken() turns false);
/// the release goes to that same target if it is still active and enabled (OnPointerUp),
/// followed by OnPointerClick if the release is over it and it is still the topmost
/// interactable target there. A tap within one tick gets all three in that tick. A press
/// whose pointer strays further than kDragThreshold is a drag: a target that says a drag
/// cancels its click gets no click at the release.
class PointerDispatcher : public InputSource {
  public:
    /// Screen pixels the pointer may move, in any direction, while a tap is still a tap.
    static constexpr float kDragThreshold = 10.0f;

    /// Borrows both; they must outlive the dispatcher.
    PointerDispatcher(Input& input, const World& world) : input(&input), world(&world) {}
    PointerDispatcher(Input&& input, const World& world) = delete;

    void Poll() override;

  private:
    /// The target a press at the point would hit: among those HitBy it, the highest draw
    /// order; of equal ones the last in the world's search order. Null when none.
    PointerTarget* TopmostAt(ScreenPoint point) const;
    void Press(ScreenPoint position);
    void Release(ScreenPoint position);
    /// Marks the press as a drag once the pointer is too far from where it went down.
    void Track(ScreenPoint position);

    Input* input;                         // borrowed, outlives this
    const World* world;                   // borrowed, outlives this
    ObjectHandle<PointerTarget> pressed;  // the target of the press, until its release
    ScreenPoint pressPosition;
    bool dragged = false;  // the press has moved past the threshold
};

}  // namespace engine
