// kill_loop: N seeded runs of `pairline simulate`, each killed at a random moment and
// followed by checks of the data folder and a --continue. Exit 0 when every run passed.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>

#include "KillLoop.h"
#include "WorkFolder.h"

namespace {

// The loop and its figures; 0 when every run passed.
int RunLoop(const KillLoopOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    KillLoop loop(options);
    const bool passed = loop.Run();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    loop.Tally().Print(stdout, options.seed, seconds.count());
    if (!passed) {
        std::printf("kill loop: FAILED; the data folder is kept in %s\n",
                    options.workFolder.c_str());
        return 1;
    }
    std::filesystem::remove_all(options.workFolder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Runs `pairline simulate` in one data folder, kills each run at a seeded random "
        "moment and checks that the saved game survived"};
    KillLoopOptions options;
    options.seed = std::random_device{}();
    int maxDelayMs = 500;
    app.add_option("--pairline", options.pairline, "the game's binary")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--runs", options.runs, "how many runs (100 by default)")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "repeat the runs of this seed (random by default)");
    app.add_option("--max-delay-ms", maxDelayMs, "the latest kill, in ms (500 by default)")
        ->check(CLI::Range(2, 3'600'000));
    CLI11_PARSE(app, argc, argv);
    options.maxDelay = std::chrono::milliseconds(maxDelayMs);
    // A run that cannot even start (no folder, no fork) is no finding about the game.
    try {
        options.workFolder = MakeWorkFolder("kill_loop");
        return RunLoop(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kill loop: %s\n", error.what());
        return 2;
    }
}
