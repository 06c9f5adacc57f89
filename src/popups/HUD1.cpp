/*
 * Shows the four popups through one path, ShowOver, which logs an error for a popup the scene did
 * not supply and otherwise passes it to the frame host. The shared instance is set by whichever
 * comes first, OnAwake or a call to Instance, and is cleared when that host is destroyed. OnAwake
 * also routes the frame reports to the trace.
 */
#include "popups/HUD1.h"

#include <utility>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "popups/ChangeThemePopup.h"
#include "popups/LosePopup.h"
#include "popups/PausePopup.h"
#include "popups/YesNoPopup.h"

namespace {

const char* ActionName(FrameEvent event) {
    switch (event) {
        case FrameEvent::Shown:
            return "shown";
        case FrameEvent::Dismissed:
            return "dismissed";
        case FrameEvent::Paused:
            return "paused";
        case FrameEvent::Resumed:
            return "resumed";
    }
    return "unknown";
}

void TraceFrame(MonoFrame& frame, FrameEvent event) {
    engine::Trace::Emit("frame", {{"name", frame.TypeName()}, {"action", ActionName(event)}});
}

}  // namespace

HUD1* HUD1::Instance() {
    // Covers a call made before OnAwake has run. A host once found is kept, so the world is
    // searched again only while there is none.
    if (_instance == nullptr) {
        if (engine::GameLoop* loop = engine::GameLoop::Current()) {
            _instance = loop->GetWorld().FindComponent<HUD1>();
        }
    }
    return _instance;
}

void HUD1::ShowPausePopup(bool lose) {
    // The bool travels inside the std::any, and PausePopup casts it back to exactly that type.
    ShowOver(pausePopup, lose);
}

void HUD1::ShowYesNoPopup(std::string yesText, std::string title, std::function<void()> actionYes,
                          std::function<void()> actionNo) {
    ShowOver(yesNoPopup, {});
    // ShowOver has already logged a missing popup; this test only guards the call on it.
    if (yesNoPopup != nullptr) {
        yesNoPopup->SetContent(std::move(yesText), std::move(title), std::move(actionYes),
                               std::move(actionNo));
    }
}

void HUD1::ShowChangeTheme() {
    ShowOver(changeThemePopup, {});
}

void HUD1::ShowLosePopup() {
    ShowOver(losePopup, {});
}

void HUD1::DeclareAutoAssign(AutoAssignMembers& members) {
    members.Field(&HUD1::pausePopup, {Scope::Children})
        .Field(&HUD1::yesNoPopup, {Scope::Children})
        .Field(&HUD1::changeThemePopup, {Scope::Children})
        .Field(&HUD1::losePopup, {Scope::Children});
}

void HUD1::OnAwake() {
    // A host already registered stays the instance when a second one wakes.
    if (_instance == nullptr) {
        _instance = this;
    }
    onFrameEvent = TraceFrame;
}

void HUD1::OnDestroy() {
    // Only the registered host clears the pointer, so destroying another one leaves the instance
    // valid.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void HUD1::ShowOver(MonoFrame* popup, std::any data) {
    if (popup == nullptr) {
        engine::Log::Error("HUD1 : the scene gave this host no such popup");
        return;
    }
    Show(*popup, true, std::move(data), false, true);
}
