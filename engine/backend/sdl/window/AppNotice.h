// What the platform tells the application about its life, as opposed to input.
#pragma once

namespace engine {

/// Pause when the window is minimised or the phone sends the game to the background,
/// Resume when it comes back, Quit when the window is closed; FocusLost and FocusGained when
/// the window stops or starts taking the keyboard.
enum class AppNotice { Pause, Resume, Quit, FocusLost, FocusGained };

}  // namespace engine
