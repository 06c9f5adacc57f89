// The options that a game run and `pairline simulate` both take, described once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

class SharedOptions {
  public:
    /// --seed N: the random source's seed, to repeat a run.
    static void AddSeed(CLI::App& app, std::optional<uint64_t>& seed);
    /// --data-dir DIR: the folder of the preferences file.
    static void AddDataDir(CLI::App& app, std::string& dataDir);
};
