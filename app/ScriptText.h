// The text of an input script file, read with the bound every reader of scripts keeps.
#pragma once

#include <string>

#include "engine/prefs/SmallFile.h"

class ScriptText {
  public:
    /// The file's text, or why it cannot be had: not a regular file, larger than a script
    /// can be, unreadable.
    static engine::SmallFile Read(const std::string& file);
};
