// The `pairline` command line: every option and command, their checks and their help.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunOptions.h"
#include "simulate/SimulateOptions.h"

namespace CLI {
class App;
}

class CommandLine {
  public:
    /// The game (in a window, or headless with --headless) or one of the commands.
    enum class Command { Game, Rules, Simulate };

    CommandLine();
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// Reads the arguments that follow the program's name. Returns the exit code when the
    /// process ends here: 0 after the help on `out`, 2 after one line on `err` that says what
    /// is wrong. Nothing when the chosen command is to run.
    std::optional<int> Parse(std::vector<std::string> arguments, std::ostream& out,
                             std::ostream& err);

    /// What Parse read; each holds its defaults where nothing was given.
    Command Chosen() const;
    const RunOptions& Game() const { return game; }
    const SimulateOptions& Simulation() const { return simulation; }

    /// Runs the command that argv names and returns the process's exit code.
    static int Run(int argc, char** argv);

  private:
    /// What is wrong with arguments that CLI11 accepted, if anything.
    std::optional<std::string> Problem() const;

    RunOptions game;
    SimulateOptions simulation;
    /// Bound to the fields above, so it is declared after them.
    std::unique_ptr<CLI::App> app;
    CLI::App* rules;     ///< owned by app
    CLI::App* simulate;  ///< owned by app
};
