// `pairline` with no command: the game in a window, with sound.
#pragma once

#include "RunOptions.h"

class WindowCommand {
  public:
    /// Opens the window and runs until the player closes it (or for the given frames);
    /// 1 when no window can be made, 2 for a bad input script.
    static int Run(const RunOptions& options);
};
