// Which named buttons can be tapped, for scripts and the trace.
#pragma once

#include <vector>

#include "engine/core/TickObserver.h"
#include "engine/input/ScriptTargets.h"

namespace engine {

/// At the end of every tick (add it with GameLoop::AddObserver) lists the buttons that are
/// active, enabled, interactable, named (Button::TraceName), not clipped away and not
/// covered (a tap on the centre reaches the button, not a blocker drawn over it), with
/// their rectangles in window pixels as pointer events take them. When the list differs
/// from the last tick's it goes to the script targets and the trace gets a "buttons" event
/// {items: [{name, rect: [x0, y0, x1, y1]}]}.
class ButtonTracker : public TickObserver {
  public:
    /// Borrows the targets, which must outlive the tracker.
    explicit ButtonTracker(ScriptTargets& targets) : targets(&targets) {}
    ButtonTracker(ScriptTargets&& targets) = delete;

    /// Every button a tap reaches now: the listed (named) ones, and the unnamed ones that
    /// have click listeners, named by their place in the hierarchy for the keys' focus.
    /// Each list by name, then by rectangle (x, y, width, height).
    struct Lists {
        std::vector<NamedButton> named;
        std::vector<NamedButton> unnamed;
    };
    static Lists ReachableButtons(const World& world);
    /// The world's listed buttons: ReachableButtons(world).named.
    static std::vector<NamedButton> VisibleButtons(const World& world);

    /// Also hands the unnamed buttons to the targets, for the focus; they are not traced.
    void EndOfTick(const World& world) override;

  private:
    ScriptTargets* targets;  // borrowed, outlives this
    Lists last;
};

}  // namespace engine
