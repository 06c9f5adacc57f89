/*
 * Runs a stack of frames over a dimming overlay. Show pushes a frame and makes the host its
 * listener; the frame then reports back, and the reports move the hole in the overlay, switch
 * scrolling on and take dismissed frames off the stack. Closing therefore has two steps: Dismiss
 * asks, and OnDismissed updates the stack. Where the host takes a frame off itself, it unlinks it
 * first, so that no report comes back.
 */
#include "frames/HUD.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/ScrollView.h"
#include "frames/MonoFrame.h"
#include "frames/SuperImage.h"

namespace {

/// Calls `visit` with each scroll view on `object` and its descendants, as far as they are
/// active.
template <class Visit>
void ForEachActiveScrollViewOf(const engine::GameObject& object, const Visit& visit) {
    // An inactive object ends the descent, so nothing below it is visited, whatever its own flag
    // says.
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return;
    }
    if (engine::ScrollView* scroll = object.GetComponent<engine::ScrollView>()) {
        visit(*scroll);
    }
    const engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        ForEachActiveScrollViewOf(transform.GetChild(i).Object(), visit);
    }
}

}  // namespace

void HUD::Show(MonoFrame& frame, bool animated, std::any data, bool dismissCurrent,
               bool pauseCurrent) {
    SwitchAllScroll(frame, false);
    ResetAllScroll(frame);
    if (OnStack(frame)) {
        engine::Log::Error("Frame already shown");
        return;
    }
    IFrame* current = Current();
    if (current && current->IsTopFrame()) {
        return;
    }
    EnableOverlay(true);
    ClearHole();
    if (dismissCurrent && current && current->Dismissable()) {
        // Unlinking comes before Dismiss: with its listener still set, the frame would report to
        // OnDismissed, which would resume the frame beneath just as a new one is about to cover
        // it.
        Unlink().Dismiss(true);
    } else if (pauseCurrent && current) {
        current->Pause(true);
    }
    // The frame must be on the stack and have its listener before it is shown, because an
    // unanimated show reports OnShown from inside the call.
    frames.push_back(&frame);
    frame.SetListener(this);
    frame.Show(std::move(data), animated);
}

void HUD::Pop() {
    if (IFrame* current = Current(); current && current->Dismissable()) {
        current->Dismiss(true);
    }
}

void HUD::DismissAllFrames() {
    while (!frames.empty()) {
        MonoFrame& frame = Unlink();
        frame.Dismiss(false);
        // Unlink has cleared the listener, so OnDismissed will not run and the observer has to be
        // told here.
        Observe(frame, FrameEvent::Dismissed);
    }
    EnableOverlay(false);
}

IFrame* HUD::Current() const {
    return frames.empty() ? nullptr : frames.back();
}

void HUD::SwitchAllScroll(MonoFrame& frame, bool enable) {
    ForEachActiveScrollViewOf(frame.Object(),
                              [enable](engine::ScrollView& scroll) { scroll.SetEnabled(enable); });
}

void HUD::ResetAllScroll(MonoFrame& frame) {
    ForEachActiveScrollViewOf(frame.Object(), [](engine::ScrollView& scroll) {
        scroll.SetVerticalNormalizedPosition(1.0f);
    });
}

void HUD::OnShown(MonoFrame& frame) {
    Observe(frame, FrameEvent::Shown);
    SwitchAllScroll(frame, true);
    HoleAround(frame);
}

void HUD::OnDismissed(MonoFrame& frame) {
    Observe(frame, FrameEvent::Dismissed);
    frame.SetListener(nullptr);
    // A frame that reports from beneath the top stays where it is.
    if (Current() == &frame) {
        frames.pop_back();
    }
    if (IFrame* top = Current()) {
        ClearHole();
        // A paused frame turns active and reports to OnResumed, which cuts the hole around it; a
        // frame that is still active ignores the call.
        top->Resume(true);
    } else {
        EnableOverlay(false);
    }
}

void HUD::OnPaused(MonoFrame& frame) {
    Observe(frame, FrameEvent::Paused);
}

void HUD::OnResumed(MonoFrame& frame) {
    Observe(frame, FrameEvent::Resumed);
    HoleAround(frame);
}

void HUD::Awake() {
    image = Object().GetComponent<SuperImage>();
    // Awake is final, so a derived host does its setup in OnAwake, where image is already looked
    // up.
    OnAwake();
}

void HUD::Update() {
    if (engine::Input::BackKeyUp()) {
        if (IFrame* current = Current(); current && current->Dismissable()) {
            current->Dismiss(true);
        }
    }
    OnUpdate();
}

void HUD::EnableOverlay(bool enable) {
    if (image) {
        image->SetEnabled(enable);
    }
}

void HUD::ClearHole() {
    if (image) {
        image->UpdateVertices(nullptr, {});
    }
}

void HUD::HoleAround(const MonoFrame& frame) {
    if (image) {
        image->UpdateVertices(frame.solidZone, frame.solidZoneMargin);
    }
}

bool HUD::OnStack(const IFrame& frame) const {
    // Compares addresses: the stored pointers convert to IFrame pointers, so only the very same
    // frame matches.
    return std::find(frames.begin(), frames.end(), &frame) != frames.end();
}

MonoFrame& HUD::Unlink() {
    // The stack must not be empty; both callers check that first.
    MonoFrame& top = *frames.back();
    frames.pop_back();
    top.SetListener(nullptr);
    return top;
}

void HUD::Observe(MonoFrame& frame, FrameEvent event) {
    if (onFrameEvent) {
        onFrameEvent(frame, event);
    }
}
