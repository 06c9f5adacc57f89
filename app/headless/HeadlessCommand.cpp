#include "HeadlessCommand.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

#include "GameSession.h"
#include "ScriptedScreenshots.h"
#include "ads/AdNetwork.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/render/SoftwareCanvas.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/trace/Trace.h"

namespace {

// The window's first size, so that a screenshot shows what a player sees at first.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Longer than any answer of the ad network takes without latency.
constexpr AdNetwork::Milliseconds kAdWait{2000};

/// Gives the canvas and the screen the size the script asks for from tick `frame` on, as a
/// window's renderer does when the window changes size; false when the canvas cannot.
bool TakeResizes(engine::SoftwareCanvas& canvas, const GameSession& session, uint64_t frame) {
    bool resized = true;
    for (const engine::ScriptedResize& resize : session.Resizes()) {
        if (resize.frame != frame) {
            continue;
        }
        resized = canvas.Resize(resize.width, resize.height) && resized;
        engine::Screen::SetSize(static_cast<float>(canvas.Width()),
                                static_cast<float>(canvas.Height()));
    }
    return resized;
}

/// Tells the application of the focus changes and pauses the script gives for tick `frame`,
/// as a window's event pump does.
void TakeFocusChanges(const GameSession& session, uint64_t frame) {
    for (const engine::ScriptedFocus& change : session.FocusChanges()) {
        if (change.frame == frame && change.application) {
            engine::Application::SetPaused(!change.focused);
        } else if (change.frame == frame) {
            engine::Application::SetFocused(change.focused);
        }
    }
}

/// Runs one tick; one whose work took longer than `slowMs` writes a "slow" trace event.
void RunTick(engine::HeadlessDriver& driver, std::optional<uint64_t> slowMs) {
    const auto start = std::chrono::steady_clock::now();
    driver.RunFrames(1);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (slowMs && took.count() > static_cast<double>(*slowMs)) {
        engine::Trace::Emit("slow", {{"ms", std::round(took.count())}});
    }
}

}  // namespace

int HeadlessCommand::Run(const RunOptions& options) {
    // Drawn in software on a plain surface: no display and no video driver are needed.
    const std::unique_ptr<engine::SoftwareCanvas> canvas =
        engine::SoftwareCanvas::Create(kWidth, kHeight, engine::Resources::AssetDir());
    if (!canvas) {
        return 1;
    }
    const std::unique_ptr<GameSession> session = GameSession::Start(options, canvas->Textures());
    if (!session) {
        return 2;
    }
    engine::Screen::SetSize(kWidth, kHeight);
    // Ads load at once and every answer lands between two ticks, never within one, so a run
    // repeats, pictures included.
    AdNetwork& ads = AdNetwork::Instance();
    ads.SetLatency(AdNetwork::Milliseconds(0));
    ads.HoldTasks(true);
    engine::GameLoop& loop = session->Loop();
    ScriptedScreenshots screenshots(*canvas, session->Screenshots());
    loop.SetRenderer(&screenshots);
    engine::HeadlessDriver driver(loop);
    bool scriptDone = true;
    // A quit (the game's own, a signal's, or a script's failed tap) ends the run early.
    for (uint64_t frame = 0; frame < options.frames.value_or(1) && !loop.QuitRequested(); ++frame) {
        if (!ads.RunHeld(kAdWait)) {
            engine::Log::Warning("HeadlessCommand::Run : the ad network is still busy");
        }
        scriptDone = TakeResizes(*canvas, *session, engine::Time::FrameCount() + 1) && scriptDone;
        TakeFocusChanges(*session, engine::Time::FrameCount() + 1);
        RunTick(driver, options.slowFrameMs);
    }
    loop.SetRenderer(nullptr);
    if (session->GetInput().ScriptFailed() || !scriptDone || !screenshots.AllWritten()) {
        return 1;
    }
    if (options.screenshot.empty()) {
        return 0;
    }
    canvas->Render(loop.GetWorld());
    return canvas->SavePng(options.screenshot) ? 0 : 1;
}
