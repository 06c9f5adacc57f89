// The options of `pairline --headless`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A headless run: how many ticks, from which seed, with which data folder and input.
struct HeadlessOptions {
    uint64_t frames = 1;
    std::optional<uint64_t> seed;
    /// Where the preferences file lives; empty for the user's data folder.
    std::string dataDir;
    /// A file of input events to play (see engine/input/InputScript.h); empty for none.
    std::string scriptFile;

    /// Parses the arguments after "--headless". On a bad argument, returns nothing and sets
    /// `problem` to what is wrong.
    static std::optional<HeadlessOptions> Parse(const std::vector<std::string>& arguments,
                                                std::string& problem);
};
