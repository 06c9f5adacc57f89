/*
 * Shows and hides a frame by switching its object on and off, and reports each completed change to
 * the listener. Plain calls report directly; animated ones hand the same report to a routine as
 * its completion. Dismiss and Pause share one path and differ only in the report they send.
 */
#include "frames/MonoFrame.h"

#include "engine/core/GameObject.h"
#include "frames/IFrameListener.h"

namespace {

/// The routines' duration: the frames have no visual transition.
constexpr float kNoTransition = 0.0f;

}  // namespace

void MonoFrame::Show(std::any /*data*/, bool animated) {
    // The object turns active before the report, since the host's OnShown enables scroll views
    // only on active objects.
    Object().SetActive(true);
    if (animated) {
        StartRoutine(AnimateShow(kNoTransition, Completion(&IFrameListener::OnShown)));
    } else {
        Notify(&IFrameListener::OnShown);
    }
}

void MonoFrame::Dismiss(bool animated) {
    HideAndNotify(animated, &IFrameListener::OnDismissed);
}

void MonoFrame::Pause(bool animated) {
    HideAndNotify(animated, &IFrameListener::OnPaused);
}

void MonoFrame::Resume(bool animated) {
    // A frame that stayed active under another one was never paused, so there is nothing to resume
    // or report.
    if (Object().ActiveSelf()) {
        return;
    }
    Object().SetActive(true);
    if (animated) {
        StartRoutine(AnimateShow(kNoTransition, Completion(&IFrameListener::OnResumed)));
    } else {
        Notify(&IFrameListener::OnResumed);
    }
}

void MonoFrame::OnCloseButtonClicked() {
    Dismiss(true);
}

engine::Routine MonoFrame::AnimateShow(float /*duration*/, std::function<void()> completion) {
    if (completion) {
        completion();
    }
    // This wait also makes the function a coroutine, which needs at least one co_await.
    co_await engine::NextFrame{};
}

engine::Routine MonoFrame::AnimateDismiss(float /*duration*/, std::function<void()> completion) {
    if (completion) {
        completion();
    }
    // Deactivating stops this routine at its next wait, which is all that is left of it.
    Object().SetActive(false);
    co_await engine::NextFrame{};
}

void MonoFrame::Notify(Report report) {
    if (listener) {
        (listener->*report)(*this);
    }
}

void MonoFrame::HideAndNotify(bool animated, Report report) {
    if (animated) {
        StartRoutine(AnimateDismiss(kNoTransition, Completion(report)));
    } else {
        // Here the frame is already inactive when the listener hears of it; AnimateDismiss reports
        // first and hides afterwards.
        Object().SetActive(false);
        Notify(report);
    }
}

std::function<void()> MonoFrame::Completion(Report report) {
    // The listener is looked up when the completion runs, not captured here, so a frame unlinked
    // before Dismiss(true) reports to nobody.
    return [this, report] { Notify(report); };
}
