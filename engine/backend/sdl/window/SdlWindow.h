// The game's window and the SDL renderer that draws into it.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/sdl/window/WindowSize.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// A resizable, high-DPI aware window with the game's title, landscape at first, with an
/// accelerated renderer (falling back to software). Owns SDL's video subsystem for its
/// lifetime; at most one exists at a time. While it is open, the application's URLs and
/// clipboard texts go to the desktop.
class SdlWindow {
  public:
    static constexpr int kInitialWidth = 1280;
    static constexpr int kInitialHeight = 720;

    /// Opens the window titled `title`, with vsync when `vSyncCount` is positive and the
    /// renderer offers it. Null, after an error line that says why, when no window can be made.
    [[nodiscard]] static std::unique_ptr<SdlWindow> Open(const std::string& title, int vSyncCount);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// In window coordinates, the unit of pointer positions.
    WindowSize Size() const;
    /// In pixels, what the renderer draws into.
    WindowSize DrawableSize() const;
    /// Pixels per window coordinate: 1 on ordinary screens, 2 on many high-DPI ones.
    float PixelScale() const;

    /// The renderer waits for the vertical blank, so nothing else needs to pace frames.
    /// Never true of the software renderer.
    bool VSyncActive() const { return vSyncActive; }
    /// Whether the renderer is the accelerated one rather than the software fallback.
    bool Accelerated() const { return accelerated; }

    /// Puts the picture of a PNG file on the window's title bar and task switcher; a file
    /// that cannot be read leaves the system's icon, after a warning.
    void SetIcon(const std::string& pngFile);

    bool IsFullscreen() const;
    /// Switches between the window and fullscreen at the desktop's resolution.
    void ToggleFullscreen();

    /// Starts a frame on the dark background.
    void Clear();
    /// Shows the frame drawn since Clear().
    void Present();

    /// For the backend's drawing code; valid while the window lives.
    SDL_Renderer* Renderer() const { return renderer; }

  private:
    SdlWindow() = default;
    /// Creates the renderer and records what it turned out to be; false when none works.
    bool CreateRenderer(int vSyncCount);
    void LogSetup() const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool vSyncActive = false;
    bool accelerated = false;
};

}  // namespace engine
