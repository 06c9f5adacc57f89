// The arguments of the `pairline` command and the command they choose.
#pragma once

class CommandLine {
  public:
    /// Runs the command that argv names and returns the process's exit code: 0 for help,
    /// 2 with the usage on stderr for an unknown command or option.
    static int Run(int argc, char** argv);
};
