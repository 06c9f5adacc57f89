#include "WindowCommand.h"

#include <memory>

#include "DataFolder.h"
#include "engine/app/Application.h"
#include "engine/app/PrefsFlusher.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/audio/SdlMixerDevice.h"
#include "engine/backend/sdl/window/SdlDriver.h"
#include "engine/backend/sdl/window/SdlFrameClock.h"
#include "engine/backend/sdl/window/SdlWindow.h"
#include "engine/core/GameLoop.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/prefs/PrefsStore.h"

namespace {

void Play(engine::SdlWindow& window, engine::PrefsStore& prefs) {
    engine::GameLoop loop;
    engine::PrefsFlusher flusher(loop, prefs);
    engine::Input input;
    engine::PointerDispatcher dispatcher(input, loop.GetWorld());
    loop.SetInput(&dispatcher);
    // The screens arrive with their own issue; until then the window shows an empty scene.
    loop.GetWorld().RegisterScene("Empty", [](engine::Scene&) {});
    loop.GetWorld().LoadScene("Empty");
    engine::SdlFrameClock clock;
    engine::SdlDriver(loop, window, input, clock).Run();
}

}  // namespace

int WindowCommand::Run(const std::string& dataDir) {
    const std::unique_ptr<engine::SdlWindow> window =
        engine::SdlWindow::Open(engine::Application::VSyncCount());
    if (!window) {
        return 1;
    }
    const std::unique_ptr<engine::AudioDevice> audio = engine::SdlMixerDevice::Open();
    engine::AudioDevice::SetCurrent(audio.get());
    engine::PrefsStore prefs(DataFolder(dataDir));
    engine::Application::SetPreferences(&prefs);
    Play(*window, prefs);
    engine::Application::SetPreferences(nullptr);
    engine::AudioDevice::SetCurrent(nullptr);
    return 0;
}
