// `pairline` with no command: the game in a window, with sound.
#pragma once

#include <string>

class WindowCommand {
  public:
    /// Opens the window and runs until the player closes it; 1 when no window can be made.
    static int Run(const std::string& dataDir);
};
