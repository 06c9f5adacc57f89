// The options a recorded script carries, so that playing it replays the run it came from.
#pragma once

#include <string>
#include <vector>

/// A recording starts with a comment line "# options: ARGUMENTS" (and ends with another
/// for --frames); a script without one carries no options. The command line puts these
/// arguments before its own, so that an option given there wins.
class RecordedOptions {
  public:
    /// The line that carries `arguments`, without its "# ".
    static std::string Comment(const std::vector<std::string>& arguments);
    /// The arguments of every options line of the script `file`, in order; none when it
    /// has no such line or cannot be read (the run itself then says why).
    static std::vector<std::string> Read(const std::string& file);
};
