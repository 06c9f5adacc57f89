// The frame host: shows popups one above another and dims what lies behind them.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "frames/FrameEvent.h"
#include "frames/IFrameListener.h"

class IFrame;
class MonoFrame;
class SuperImage;

/// Keeps the shown frames on a stack, closes the top one when the back key is released,
/// resumes the one beneath when the top goes away, and keeps the overlay on its object
/// enabled while any frame is on the stack, with a hole around the top frame's panel once
/// that frame has reported being shown or resumed.
class HUD : public engine::Component, public IFrameListener {
  public:
    /// The stack, bottom first: the frames belong to the scene and are borrowed while on it.
    using FrameStack = std::vector<MonoFrame*>;

    HUD() { SetUpdates(true); }

    /// Puts `frame` on top and shows it with `data`. The current frame is dismissed with
    /// `dismissCurrent` when it is dismissable, else paused with `pauseCurrent`, else left
    /// active underneath. Refused while a top-only frame is current, and with an error
    /// line when `frame` is already on the stack.
    void Show(MonoFrame& frame, bool animated, std::any data, bool dismissCurrent,
              bool pauseCurrent);
    /// Closes the current frame, animated, if it is dismissable.
    void Pop();
    /// Empties the stack at once: every frame dismissed without animation, top first, and
    /// nothing beneath resumed. The host handles no report of theirs, but `onFrameEvent`
    /// hears each dismissal, so that an observer's stack empties with the host's.
    void DismissAllFrames();
    /// The top of the stack, or null.
    IFrame* Current() const;
    const FrameStack& GetFrames() const { return frames; }

    /// Enables or disables the scroll views on the frame's active objects; none while the
    /// frame is inactive.
    void SwitchAllScroll(MonoFrame& frame, bool enable);
    /// Scrolls those scroll views to their top.
    void ResetAllScroll(MonoFrame& frame);

    void OnShown(MonoFrame& frame) final;
    void OnDismissed(MonoFrame& frame) final;
    void OnPaused(MonoFrame& frame) final;
    void OnResumed(MonoFrame& frame) final;

    /// Called as each report above arrives, before it is handled, so that a report a
    /// handler causes comes after it. For observers outside the game (a trace of the
    /// frames); empty by default.
    std::function<void(MonoFrame&, FrameEvent)> onFrameEvent;

  protected:
    /// Called once when the host is created, after it found its overlay.
    virtual void OnAwake() {}
    /// Called every tick, after the back key was handled.
    virtual void OnUpdate() {}

    /// The overlay on the host's own object, or null when it has none.
    SuperImage* image = nullptr;

  private:
    void Awake() final;
    void Update() final;

    void EnableOverlay(bool enable);
    /// The overlay dims the whole screen.
    void ClearHole();
    /// The overlay leaves the frame's panel undimmed.
    void HoleAround(const MonoFrame& frame);
    bool OnStack(const IFrame& frame) const;
    /// Takes the top frame off, clearing its listener so that it reports to nobody.
    MonoFrame& Unlink();
    void Observe(MonoFrame& frame, FrameEvent event);

    FrameStack frames;
};
