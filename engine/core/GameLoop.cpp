/*
 * Advances the world by whole ticks: components are collected once, then updated, and routines,
 * steppers and the renderer follow. Destroyed parts are freed after those steps, which is why the
 * raw pointers in the collected list hold through both update passes. Pause, focus and quit
 * notices collect their own list and may arrive during a tick. The current loop and the quit check
 * are process-wide state.
 */
#include "engine/core/GameLoop.h"

#include <algorithm>
#include <cassert>

#include "engine/core/FrameRenderer.h"
#include "engine/core/InputSource.h"
#include "engine/core/TickObserver.h"
#include "engine/core/TickStepper.h"
#include "engine/core/Time.h"
#include "engine/trace/Trace.h"

namespace engine {

namespace {

GameLoop* current = nullptr;
// Not tied to a loop, so it stays set when one GameLoop is destroyed and another is made.
GameLoop::QuitCheck quitCheck = nullptr;

}  // namespace

GameLoop::GameLoop() {
    assert(!current && "only one GameLoop may exist at a time; destroy the other first");
    current = this;
    Time::Reset();
}

GameLoop::~GameLoop() {
    world.Shutdown();  // OnDestroy hooks may still ask for the loop
    current = nullptr;
    Time::Reset();
}

GameLoop* GameLoop::Current() {
    return current;
}

void GameLoop::SetQuitCheck(QuitCheck check) {
    quitCheck = check;
}

void GameLoop::RemoveStepper(TickStepper& stepper) {
    std::erase(steppers, &stepper);
}

void GameLoop::RemoveObserver(TickObserver& observer) {
    std::erase(observers, &observer);
}

void GameLoop::Tick(double deltaTime) {
    // The clock moves first so that the trace and the routines get this tick's frame number and
    // time.
    Time::Advance(deltaTime);
    Trace::SetFrame(Time::FrameCount());
    world.SetInTick(true);
    world.Routines().BeginTick(Time::FrameCount(), Time::Now());
    if (input) {
        input->Poll();
    }
    Collect(updating, true);
    RunUpdates();
    RunLateUpdates();
    world.Routines().Step();
    // By index: a stepper may add another.
    for (std::size_t i = 0; i < steppers.size(); ++i) {
        steppers[i]->Step(deltaTime);
    }
    if (renderer) {
        renderer->Render(world);
    }
    world.Routines().EndOfFrame();
    // Emptied before FreeDestroyed, which may delete components the list still points to.
    updating.clear();
    world.FreeDestroyed();
    world.AdvanceLoads();
    world.SetInTick(false);
    for (TickObserver* observer : observers) {
        observer->EndOfTick(world);
    }
    // Last, so that a quit from outside finds the tick whole and is the driver's next check.
    if (quitCheck) {
        quitCheck();
    }
}

void GameLoop::Collect(std::vector<Component*>& into, bool tickingOnly) const {
    into.clear();
    world.Walk(false, [&into, tickingOnly](GameObject& object) {
        for (const auto& component : object.components) {
            // A component that has started and asked for neither Update nor LateUpdate is left out
            // of the ticking list, so it costs no call per tick.
            if (component->Enabled() && !component->IsDestroyed() &&
                (!tickingOnly || component->WantsTick())) {
                into.push_back(component.get());
            }
        }
        return false;
    });
}

// Each component is checked again before its call: an earlier one may have disabled,
// deactivated or destroyed it.
void GameLoop::RunUpdates() {
    for (Component* component : updating) {
        if (component->IsActiveAndEnabled()) {
            component->RunUpdate();
        }
    }
}

void GameLoop::RunLateUpdates() {
    for (Component* component : updating) {
        // A listed component may have missed Start: if one Update disables it before its turn and
        // a later one enables it again, started is still false, and LateUpdate must wait for a
        // tick that runs Start.
        if (component->started && component->lateUpdates && component->IsActiveAndEnabled()) {
            component->RunLateUpdate();
        }
    }
}

template <class F>
void GameLoop::ForEachActiveComponent(F&& call) {
    // Its own list: a notice may come from inside a tick's update pass.
    std::vector<Component*> notified;
    Collect(notified, false);
    for (Component* component : notified) {
        if (component->IsActiveAndEnabled()) {
            call(*component);
        }
    }
}

void GameLoop::NotifyPause(bool paused) {
    ForEachActiveComponent([paused](Component& component) { component.NotifyPause(paused); });
}

void GameLoop::NotifyFocus(bool focused) {
    ForEachActiveComponent([focused](Component& component) { component.NotifyFocus(focused); });
}

void GameLoop::Quit() {
    if (quitRequested) {
        return;
    }
    // Set before the notices go out, so an OnApplicationQuit hook that calls Quit returns at once.
    quitRequested = true;
    Trace::Emit("quit");
    ForEachActiveComponent([](Component& component) { component.NotifyQuit(); });
}

}  // namespace engine
