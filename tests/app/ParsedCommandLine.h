// A command line read in the test's own process, with all that its parsing wrote.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"

struct ParsedCommandLine {
    /// Parses `arguments` (what follows the program's name).
    explicit ParsedCommandLine(const std::vector<std::string>& arguments);

    CommandLine line;
    /// What Parse returned: an exit code, or nothing when the command is to run.
    std::optional<int> exitCode;
    std::string output;
    std::string errors;
};
