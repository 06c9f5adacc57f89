/*
 * Runs the game in a window by nesting lifetimes: the window is the outermost, then the audio
 * device, then the drawing objects and the session inside Play. Run makes the outer resources and
 * publishes the audio device, and Play builds the rest and drives the loop. Every local is
 * destroyed in reverse order, so the session goes before the things it uses.
 */
#include "WindowCommand.h"

#include <limits>
#include <memory>

#include "GameIdentity.h"
#include "GameSession.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/audio/SdlMixerDevice.h"
#include "engine/backend/sdl/render/SdlFrameRenderer.h"
#include "engine/backend/sdl/render/SdlTextCache.h"
#include "engine/backend/sdl/render/SdlTextureStore.h"
#include "engine/backend/sdl/window/SdlDriver.h"
#include "engine/backend/sdl/window/SdlFrameClock.h"
#include "engine/backend/sdl/window/SdlWindow.h"
#include "engine/resources/Resources.h"

namespace {

int Play(const RunOptions& options, engine::SdlWindow& window) {
    // After the window and before the session: destroyed before the renderer that owns
    // their textures, and after the last frame drawn with them.
    engine::SdlTextureStore textures(*window.Renderer(), engine::Resources::AssetDir());
    engine::SdlTextCache texts(*window.Renderer(),
                               engine::SdlTextCache::FontFiles::In(engine::Resources::AssetDir()));
    engine::SdlFrameRenderer frames(*window.Renderer(), textures, texts);
    // A null session ends the run with code 2 before any frame is drawn.
    const std::unique_ptr<GameSession> session = GameSession::Start(options, textures);
    if (!session) {
        return 2;
    }
    session->Loop().SetRenderer(&frames);
    engine::SdlFrameClock clock;
    // Without a frame count the limit is the largest 64-bit value, which in practice leaves the
    // end to the driver.
    engine::SdlDriver(session->Loop(), window, session->GetInput(), clock)
        .Run(options.frames.value_or(std::numeric_limits<uint64_t>::max()));
    // A script can also fail while the game runs, so its result is read after the last frame and
    // while the session still exists.
    return session->GetInput().ScriptFailed() ? 1 : 0;
}

}  // namespace

int WindowCommand::Run(const RunOptions& options) {
    const std::unique_ptr<engine::SdlWindow> window =
        engine::SdlWindow::Open(GameIdentity::kTitle, engine::Application::VSyncCount());
    if (!window) {
        return 1;
    }
    window->SetIcon(engine::Resources::Path(GameIdentity::kIconAsset).string());
    const std::unique_ptr<engine::AudioDevice> audio = engine::SdlMixerDevice::Open();
    // The device is made current before Play so that it is in place when the session starts.
    engine::AudioDevice::SetCurrent(audio.get());
    const int code = Play(options, *window);
    // The current device is cleared after Play has destroyed the session and before audio frees
    // the device, so no dangling pointer stays behind.
    engine::AudioDevice::SetCurrent(nullptr);
    return code;
}
