/*
 * Pops a screen's dialogs in and out by tweening their scale, in routines that run over several
 * ticks. OnShowDialog and OnDialogClose start those routines without waiting for them, while a
 * caller that needs a follow-up step passes a callback to CloseDialog. Both routines take a handle
 * before their first wait and test it afterwards, because the plain reference cannot tell whether
 * the dialog still exists.
 */
#include "screens/BaseScene.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"
#include "engine/trace/Trace.h"
#include "engine/tween/Tweens.h"
#include "settings/ComfortSettings.h"

// Without a co_await or co_return this is an ordinary function, so it throws at the call itself,
// not when a routine is resumed.
engine::Routine BaseScene::Initialize(GeneralOptions /*options*/) {
    throw std::logic_error("BaseScene::Initialize is not implemented: the screen " +
                           Object().Name() + " must override it");
}

void BaseScene::OnShowDialog(engine::GameObject& dialog) {
    StartRoutine(ShowDialog(dialog));
}

void BaseScene::OnDialogClose(engine::GameObject& dialog) {
    StartRoutine(CloseDialog(dialog, nullptr));
}

engine::Routine BaseScene::ShowDialog(engine::GameObject& dialog) {
    // The dialog may be destroyed while the routine waits.
    const engine::ObjectHandle<engine::GameObject> shown = engine::HandleOf(dialog);
    dialog.SetActive(true);
    TraceDialog(dialog, true);
    if (ComfortSettings::ReducedMotion()) {
        dialog.GetTransform().SetLocalScale({1, 1, 1});
        co_return;
    }
    dialog.GetTransform().SetLocalScale({0, 0, 0});
    co_await engine::NextFrame{};
    if (shown) {
        engine::TweenScale(shown->GetTransform(), {1, 1, 1}, kDialogSeconds);
    }
}

engine::Routine BaseScene::CloseDialog(engine::GameObject& dialog, std::function<void()> callback) {
    const engine::ObjectHandle<engine::GameObject> closed = engine::HandleOf(dialog);
    if (ComfortSettings::ReducedMotion()) {
        // Gone at once, but what follows the closing keeps its time.
        dialog.GetTransform().SetLocalScale({0, 0, 0});
        co_await engine::WaitForSeconds{kDialogSeconds};
    } else {
        co_await engine::TweenScale(dialog.GetTransform(), {0, 0, 0}, kDialogSeconds);
    }
    // A dialog destroyed during the wait ends the routine here, so `callback` is not run either.
    if (!closed) {
        co_return;
    }
    closed->SetActive(false);
    TraceDialog(dialog, false);
    if (callback) {
        callback();
    }
}

void BaseScene::TraceDialog(const engine::GameObject& dialog, bool open) {
    engine::Trace::Emit("dialog", {{"name", dialog.Name()}, {"open", open}});
}
