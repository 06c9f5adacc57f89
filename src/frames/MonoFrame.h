// The base of every popup: a scene component that a frame host shows and hides.
#pragma once

#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "frames/IFrame.h"
#include "frames/Vector4.h"

namespace engine {
class RectTransform;
}  // namespace engine

/// Active (drawn and hit) while shown; inactive while hidden or paused. The animated forms
/// have no visual transition: they only defer the report, a show's to the call itself and a
/// dismissal's to before the frame turns inactive (the plain dismissal reports after).
class MonoFrame : public engine::Component, public IFrame {
  public:
    bool Dismissable() const override { return dismissable; }
    void SetDismissable(bool value) override { dismissable = value; }
    bool IsTopFrame() const override { return isTopFrame; }
    void SetIsTopFrame(bool value) override { isTopFrame = value; }
    /// Makes the frame active and reports OnShown; the base ignores `data`.
    void Show(std::any data, bool animated) override;
    /// Makes the frame inactive and reports OnDismissed.
    void Dismiss(bool animated) override;
    /// Like Dismiss, but reports OnPaused: a paused frame waits inactive on the stack.
    void Pause(bool animated) override;
    /// Makes an inactive frame active and reports OnResumed; an active one is left alone,
    /// with no report.
    void Resume(bool animated) override;
    IFrameListener* Listener() const override { return listener; }
    void SetListener(IFrameListener* value) override { listener = value; }
    /// What the frame's close button calls: Dismiss(true).
    virtual void OnCloseButtonClicked();

    // Set in the scene.
    /// The frame's panel, left undimmed by the overlay while the frame is on top; its own
    /// rectangle is read as overlay coordinates. Borrowed from the frame's scene.
    engine::RectTransform* solidZone = nullptr;
    /// Shrinks the undimmed hole by these amounts from each edge; negative values widen it.
    Vector4 solidZoneMargin;
    bool dismissable = true;
    bool isTopFrame = false;

  protected:
    /// Runs `completion` (if any) at once, then waits one tick. `duration` is not used.
    engine::Routine AnimateShow(float duration, std::function<void()> completion);
    /// Runs `completion` (if any), makes the frame inactive, then waits one tick. `duration`
    /// is not used.
    engine::Routine AnimateDismiss(float duration, std::function<void()> completion);

  private:
    using Report = void (IFrameListener::*)(MonoFrame&);
    /// Calls `report` on the listener set at that moment, if any.
    void Notify(Report report);
    void HideAndNotify(bool animated, Report report);
    /// A completion for the routines that reports to whichever listener is set when it runs.
    std::function<void()> Completion(Report report);

    IFrameListener* listener = nullptr;  // the host while on its stack; it outlives the stay
};
