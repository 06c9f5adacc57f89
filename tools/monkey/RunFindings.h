// What is wrong with a finished run of the game, from its exit, its log and its data folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ChildRun.h"

/// The findings outside the trace (see TraceReport): an exit other than 0, a signal, a
/// sanitizer's report or an error line in the log, and a preference file that does not read
/// whole as the game's.
class RunFindings {
  public:
    static std::vector<std::string> Of(const ChildEnd& end, const std::filesystem::path& errors,
                                       const std::filesystem::path& dataDir);
};
