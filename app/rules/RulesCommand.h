// `pairline rules`: JSON Lines requests on an input, one answer line each on an output.
#pragma once

#include <cstdio>

class RulesCommand {
  public:
    /// Answers every line of `inputFd` on `output`, in order, flushing before each read that
    /// may block. 0 at the end of the input; 1, with a message on stderr, when reading or
    /// writing fails.
    static int Run(int inputFd, std::FILE* output);
};
