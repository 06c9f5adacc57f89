// One tick of the game, in the engine's fixed order of steps.
#pragma once

#include <vector>

#include "engine/core/World.h"

namespace engine {

class FrameRenderer;
class InputSource;
class TickObserver;
class TickStepper;

/// Runs ticks over its world. A tick, in order: the clock advances; input; Update (Start
/// first for components not yet started); LateUpdate; routines; steppers (tweens);
/// rendering; end-of-frame waits; deferred destruction; scene loads; observers; the quit
/// check. Update
/// and LateUpdate reach the components that asked for them and are enabled on active
/// objects when the update pass begins, in search order (active scene, then kept objects);
/// ones added meanwhile wait a tick. At most one loop exists at a time; Current() gives it.
class GameLoop {
  public:
    GameLoop();
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    /// The loop that exists, or null.
    static GameLoop* Current();

    World& GetWorld() { return world; }

    /// Seams filled by other parts of the engine; each is borrowed and must outlive its use
    /// (remove it before it goes). Null input or renderer means none.
    void SetInput(InputSource* source) { input = source; }
    void SetRenderer(FrameRenderer* target) { renderer = target; }
    void AddStepper(TickStepper& stepper) { steppers.push_back(&stepper); }
    void RemoveStepper(TickStepper& stepper);
    void AddObserver(TickObserver& observer) { observers.push_back(&observer); }
    void RemoveObserver(TickObserver& observer);

    /// Run by every loop at the end of each tick, for quit requests that come from outside
    /// the game, such as a signal; set by the application layer (QuitSignals), null for none.
    using QuitCheck = void (*)();
    static void SetQuitCheck(QuitCheck check);

    /// Runs one tick lasting `deltaTime` seconds.
    void Tick(double deltaTime);

    /// Tells every enabled component on an active object that the application was paused
    /// (true) or resumed (false).
    void NotifyPause(bool paused);
    /// Tells them that the window lost (false) or regained (true) the focus.
    void NotifyFocus(bool focused);
    /// Tells them the application quits, once, traces "quit" and asks the driver to stop.
    void Quit();
    bool QuitRequested() const { return quitRequested; }

  private:
    /// The enabled, live components in search order; with `tickingOnly`, only those the
    /// update pass must visit.
    void Collect(std::vector<Component*>& into, bool tickingOnly) const;
    void RunUpdates();
    void RunLateUpdates();
    template <class F>
    void ForEachActiveComponent(F&& call);

    World world;
    InputSource* input = nullptr;
    FrameRenderer* renderer = nullptr;
    std::vector<TickStepper*> steppers;
    std::vector<TickObserver*> observers;
    std::vector<Component*> updating;  // this tick's update pass; valid until its end
    bool quitRequested = false;
};

}  // namespace engine
