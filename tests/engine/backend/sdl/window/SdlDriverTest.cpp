/*
 * Runs a game loop through SdlDriver and checks when it ticks, pauses and quits. Window events go
 * into SDL's own queue before or during Run, and a probe component in the loop's world journals
 * what reaches the game, so the order of ticks and notices can be compared as a list. A fake clock
 * stands in for time in most tests: the driver's sleeps move it forward, and its onSleep hook lets
 * a test act while the driver waits.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DummyVideo.h"
#include "FakeFrameClock.h"
#include "engine/app/Application.h"
#include "engine/app/QuitSignals.h"
#include "engine/backend/sdl/window/SdlDriver.h"
#include "engine/backend/sdl/window/SdlFrameClock.h"
#include "engine/backend/sdl/window/SdlWindow.h"
#include "engine/core/Component.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

/// Writes what each tick and notice looks like from inside the game.
class Probe : public Component {
  public:
    explicit Probe(std::vector<std::string>& journal) : journal(journal) { SetUpdates(true); }

    std::vector<double> deltas;
    /// Run inside Update, after the tick is journalled.
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        deltas.push_back(Time::DeltaTime());
        // The tick is written before the pointer is read, so a click shows up right after the tick
        // that saw it.
        journal.push_back("tick");
        if (Input::PointerDown()) {
            const ScreenPoint at = Input::PointerPosition();
            journal.push_back("down at " + std::to_string(static_cast<int>(at.x)) + "," +
                              std::to_string(static_cast<int>(at.y)));
        }
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnApplicationPause(bool paused) override {
        journal.push_back(paused ? "pause" : "resume");
    }
    void OnApplicationQuit() override { journal.push_back("quit"); }

  private:
    std::vector<std::string>& journal;
};

void PushSdl(const SDL_Event& event) {
    // SDL_PushEvent takes a pointer to a non-const event, hence the copy. It returns 1 only when
    // the event was queued; a failed ASSERT leaves just this helper, not the test that called it.
    SDL_Event copy = event;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
}

SDL_Event OfType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event = OfType(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

class SdlDriverTest : public ::testing::Test {
  protected:
    // The members are built before this body runs. DummyVideo has by then reset the Application,
    // so the frame rate set here stays in force; 50 makes each frame 0.02 seconds.
    SdlDriverTest() {
        loop.SetInput(&input);
        probe = &loop.GetWorld().CreateObject("probe").AddComponent<Probe>(journal);
        Application::SetTargetFrameRate(50);
    }

    // The window is dereferenced here, so each test first asserts that it opened.
    SdlDriver Driver() { return SdlDriver(loop, *window, input, clock); }

    // This must stay ahead of window: members are built in order, and the dummy driver has to be
    // chosen before the window opens.
    test::DummyVideo video;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open("Test", 0);
    GameLoop loop;
    Input input;
    test::FakeFrameClock clock;
    std::vector<std::string> journal;
    Probe* probe = nullptr;
};

TEST_F(SdlDriverTest, RunsUntilTheApplicationQuits) {
    ASSERT_NE(window, nullptr);
    // Quitting in the third tick lets that tick finish; the quit notice follows and no fourth tick
    // runs, though Run would allow 100.
    probe->onUpdate = [] {
        if (Time::FrameCount() == 3) {
            Application::Quit();
        }
    };
    SdlFrameClock realClock;
    EXPECT_EQ(SdlDriver(loop, *window, input, realClock).Run(100), 3u);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick", "tick", "tick", "quit"}));
}

TEST_F(SdlDriverTest, ClosingTheWindowQuitsBeforeAnotherTick) {
    ASSERT_NE(window, nullptr);
    // The event is already queued when Run starts, so the driver must handle it before its first
    // tick.
    PushSdl(OfType(SDL_QUIT));
    EXPECT_EQ(Driver().Run(100), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"quit"}));
}

TEST_F(SdlDriverTest, TicksLastTheFramePeriodAndAStallIsCapped) {
    ASSERT_NE(window, nullptr);
    probe->onUpdate = [this] {
        if (Time::FrameCount() == 3) {
            // The stall falls inside tick 3 and therefore shows in tick 4, cut down to the cap.
            // Tick 5 is back at 0.02, since the pacer does not try to catch up. The first tick has
            // nothing before it and lasts 0.
            clock.now += 5.0;
        }
    };
    Driver().Run(5);
    const double expected[] = {0.0, 0.02, 0.02, FrameTimer::kMaxFrameDuration, 0.02};
    ASSERT_EQ(probe->deltas.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(probe->deltas[i], expected[i], 1e-9) << "tick " << i + 1;
    }
}

TEST_F(SdlDriverTest, MinimisedTheGamePausesWithoutTickingUntilRestored) {
    ASSERT_NE(window, nullptr);
    PushSdl(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    int pausedWaits = 0;
    clock.onSleep = [&] {
        // The pause test keeps sleeps that merely pace frames out of the count. The second sleep
        // while paused queues the restore, so the driver must still read events while minimised.
        if (Application::IsPaused() && ++pausedWaits == 2) {
            PushSdl(WindowEvent(SDL_WINDOWEVENT_RESTORED));
        }
    };
    // The limit of one counts ticks, not waits: the two paused waits do not use it up.
    EXPECT_EQ(Driver().Run(1), 1u);
    EXPECT_EQ(pausedWaits, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume", "tick"}));
    EXPECT_NEAR(probe->deltas.front(), 0.0, 1e-9) << "the time away is not game time";
}

/// The engine's quit signals for one test, and the default actions after it.
struct DriverQuitSignals {
    DriverQuitSignals() { QuitSignals::Install(); }
    // Undoing this in a destructor restores the signals even when a failed ASSERT leaves the test
    // early, so later tests do not inherit them.
    ~DriverQuitSignals() {
        QuitSignals::Reset();
        Application::Reset();
    }
};

TEST_F(SdlDriverTest, ASignalWhileMinimisedQuitsWithoutATick) {
    ASSERT_NE(window, nullptr);
    const DriverQuitSignals signals;
    PushSdl(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    int pausedWaits = 0;
    clock.onSleep = [&] {
        ++pausedWaits;
        if (pausedWaits == 1) {
            // std::raise runs the handler in this thread before it returns, so the signal has
            // arrived by the end of the first sleep.
            std::raise(SIGHUP);
        } else if (pausedWaits == 10) {
            PushSdl(
                WindowEvent(SDL_WINDOWEVENT_RESTORED));  // ends the run of a driver that missed it
        }
    };
    EXPECT_EQ(Driver().Run(1), 0u);
    // The quit must be noticed right after the wait in which the signal came, with no resume and
    // no tick in between.
    EXPECT_EQ(pausedWaits, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "quit"}));
}

TEST_F(SdlDriverTest, AClickReachesTheTickAtItsWindowPosition) {
    ASSERT_NE(window, nullptr);
    SDL_Event click = OfType(SDL_MOUSEBUTTONDOWN);
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 200;
    PushSdl(click);
    Driver().Run(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick", "down at 100,200"}));
}

TEST_F(SdlDriverTest, F11TogglesFullscreen) {
    ASSERT_NE(window, nullptr);
    SDL_Event f11 = OfType(SDL_KEYDOWN);
    // Only the key code is set, as the modifiers stay zero from OfType. The toggle is seen on the
    // window itself, after a run of one tick.
    f11.key.keysym.sym = SDLK_F11;
    PushSdl(f11);
    Driver().Run(1);
    EXPECT_TRUE(window->IsFullscreen());
}

}  // namespace
}  // namespace engine
