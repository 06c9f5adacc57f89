/*
 * Adds the options that two commands share to a CLI11 app, each bound to the caller's variable,
 * which must live until the parse is done.
 */
#include "SharedOptions.h"

#include <CLI/App.hpp>

#include <limits>

#include "OptionChecks.h"

void SharedOptions::AddSeed(CLI::App& app, std::optional<uint64_t>& seed) {
    // 0 is a seed like any other; without the option, `seed` stays as it was.
    app.add_option("--seed", seed, "seed the random source, to repeat a run")
        ->type_name("N")
        ->transform(OptionChecks::WholeNumber<uint64_t>(0, std::numeric_limits<uint64_t>::max(),
                                                        "a whole number"));
}

void SharedOptions::AddDataDir(CLI::App& app, std::string& dataDir) {
    app.add_option("--data-dir", dataDir, "the folder of the preferences file")
        ->type_name("DIR")
        ->transform(OptionChecks::NotEmpty("a folder"));
}
