#include "engine/backend/sdl/window/SdlDesktopServices.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/app/Application.h"

namespace engine {

void InstallSdlDesktopServices() {
    // SDL wants terminated strings; the views the game passes need not be.
    Application::SetUrlOpener(
        [](std::string_view url) { return SDL_OpenURL(std::string(url).c_str()) == 0; });
    Application::SetClipboardWriter(
        [](std::string_view text) { return SDL_SetClipboardText(std::string(text).c_str()) == 0; });
}

void RemoveSdlDesktopServices() {
    Application::SetUrlOpener({});
    Application::SetClipboardWriter({});
}

}  // namespace engine
