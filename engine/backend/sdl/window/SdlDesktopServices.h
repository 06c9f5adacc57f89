// The desktop's URL opener and clipboard, handed to the application while SDL's video runs.
#pragma once

namespace engine {

/// Installs SDL_OpenURL as the URL opener and SDL_SetClipboardText as the clipboard
/// writer. Both need the video subsystem, so the window installs them once it started it.
void InstallSdlDesktopServices();
/// Removes both: later URLs and clipboard texts are only recorded.
void RemoveSdlDesktopServices();

}  // namespace engine
