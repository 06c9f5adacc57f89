#include "engine/backend/sdl/window/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/backend/sdl/window/SdlDesktopServices.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr Uint8 kBackground[] = {18, 20, 28};

void LogFailure(const char* step) {
    Log::Error(std::string("SdlWindow : could not open the game window (") + step +
               "): " + SDL_GetError());
}

std::string SizeText(WindowSize size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int vSyncCount) {
    // SIGINT and SIGTERM, and SIGHUP too, are the engine's quit (QuitSignals) rather than
    // SDL's quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Phones deliver their back button as a key only when asked to.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Drawing in software, present through the platform's own window surface: by default SDL
    // would put that surface on an OpenGL context, which with a software OpenGL costs about
    // 90 MB of memory and a tenth of a second at start. The environment may still override.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    std::unique_ptr<SdlWindow> opened(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogFailure("video");
        return nullptr;
    }
    opened->videoStarted = true;
    InstallSdlDesktopServices();
    opened->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      kInitialWidth, kInitialHeight,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->window == nullptr) {
        LogFailure("window");
        return nullptr;
    }
    if (!opened->CreateRenderer(vSyncCount)) {
        LogFailure("renderer");
        return nullptr;
    }
    opened->LogSetup();
    return opened;
}

SdlWindow::~SdlWindow() {
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    if (videoStarted) {
        RemoveSdlDesktopServices();
        // Reference-counted by SDL, so the audio subsystem may stay up.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlWindow::CreateRenderer(int vSyncCount) {
    const Uint32 vSync = vSyncCount > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vSync);
    if (renderer == nullptr) {
        Log::Warning(std::string("SdlWindow : no accelerated renderer (") + SDL_GetError() +
                     "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vSync);
    }
    if (renderer == nullptr) {
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        // The software renderer claims vsync but presents at once, so it must be paced.
        vSyncActive = accelerated && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    return true;
}

void SdlWindow::LogSetup() const {
    SDL_RendererInfo info;
    const char* name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
    Log::Info(std::string("SdlWindow : \"") + SDL_GetWindowTitle(window) + "\", " +
              (accelerated ? "accelerated" : "software") + " renderer " + name + ", vsync " +
              (vSyncActive ? "on" : "off") + "; " + SizeText(Size()) + " window, " +
              SizeText(DrawableSize()) + " pixels, pixel scale " + std::to_string(PixelScale()));
}

WindowSize SdlWindow::Size() const {
    WindowSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

WindowSize SdlWindow::DrawableSize() const {
    WindowSize size;
    if (SDL_GetRendererOutputSize(renderer, &size.width, &size.height) != 0) {
        return Size();
    }
    return size;
}

float SdlWindow::PixelScale() const {
    const int width = Size().width;
    return width > 0 ? static_cast<float>(DrawableSize().width) / static_cast<float>(width) : 1.0f;
}

void SdlWindow::SetIcon(const std::string& pngFile) {
    SDL_Surface* icon = IMG_Load(pngFile.c_str());
    if (icon == nullptr) {
        Log::Warning("SdlWindow::SetIcon : cannot read " + pngFile + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

bool SdlWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::ToggleFullscreen() {
    const Uint32 mode = IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, mode) != 0) {
        Log::Warning(std::string("SdlWindow : could not switch fullscreen: ") + SDL_GetError());
    }
}

void SdlWindow::Clear() {
    SDL_SetRenderDrawColor(renderer, kBackground[0], kBackground[1], kBackground[2], 255);
    SDL_RenderClear(renderer);
}

void SdlWindow::Present() {
    SDL_RenderPresent(renderer);
}

}  // namespace engine
