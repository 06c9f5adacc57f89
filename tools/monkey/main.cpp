// monkey: plays `pairline --headless` with seeded random input, session after session, and
// fails on the first session that crashed, reported an error or left the game broken.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>

#include "Monkey.h"
#include "WorkFolder.h"

namespace {

// Gives the exit code for a run that finished: 0 when it passed, 1 when it failed. Exceptions pass
// through to main, which turns them into 2.
int RunMonkey(const MonkeyOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    Monkey monkey(options);
    const bool passed = monkey.Run();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("monkey: seed %llu, %lld events played in %d sessions, %.1f s: %s\n",
                static_cast<unsigned long long>(options.seed),
                static_cast<long long>(monkey.EventsPlayed()), monkey.Sessions(), seconds.count(),
                passed ? "passed" : "FAILED");
    // Only a passing run clears its work folder; after a failure or an exception it stays on disk.
    if (passed) {
        std::filesystem::remove_all(options.workFolder);
    }
    return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays `pairline --headless` with seeded random input and checks each session"};
    MonkeyOptions options;
    // Set before parsing, so a random seed stands unless --seed overwrites it. The summary prints
    // the seed either way, which lets a random run be repeated.
    options.seed = std::random_device{}();
    app.add_option("--pairline", options.pairline, "the game's binary")
        ->required()
        ->check(CLI::ExistingFile);
    // Parsing writes straight into the bound field, and an option not given leaves it untouched.
    // The default in the help is plain text, so it must be changed together with the field's.
    app.add_option("--events", options.events, "how many inputs to play (20000 by default)")
        ->check(CLI::PositiveNumber);
    app.add_option("--session-events", options.sessionEvents,
                   "inputs per run of the game (1000 by default)")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "repeat the sessions of this seed (random by default)");
    app.add_option("--jobs", options.jobs, "sessions side by side (2 by default)")
        ->check(CLI::Range(1, 64));
    // Both ends are allowed: from 1 ms to 3,600,000 ms, which is one hour.
    app.add_option("--slow-frame-ms", options.slowFrameMs,
                   "the most game work a tick may take, in ms (50 by default)")
        ->check(CLI::Range(1, 3'600'000));
    app.add_option("--failures", options.failures,
                   "where a failing session's script goes (the current folder by default)")
        ->check(CLI::ExistingDirectory);
    // Returns from main on --help (code 0) or a bad option (nonzero), before a work folder exists.
    CLI11_PARSE(app, argc, argv);
    // A run that cannot even start (no folder, no fork) is no finding about the game.
    try {
        options.workFolder = MakeWorkFolder("monkey");
        return RunMonkey(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "monkey: %s\n", error.what());
        return 2;
    }
}
