#include "CommandLine.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Random.h"
#include "engine/random/Random.h"
#include "headless/HeadlessCommand.h"
#include "rules/RulesCommand.h"
#include "window/WindowCommand.h"

namespace {

constexpr const char* kUsage =
    "Usage: pairline [OPTIONS]              play the game in a window\n"
    "       pairline --headless [OPTIONS]   run it without a window at a fixed step of 1/60 s\n"
    "       pairline rules                  answer questions about the board rules\n"
    "       pairline --help\n"
    "\n"
    "Options:\n"
    "  --scene NAME       the scene to open: Empty (default) or ThemeGallery\n"
    "  --frames N         stop after N ticks (headless: 1 by default)\n"
    "  --seed N           seed the random source, to repeat a run\n"
    "  --data-dir DIR     the folder of the preferences file\n"
    "  --script FILE      play input events from a file\n"
    "  --screenshot FILE  headless only: write the last frame as a PNG\n"
    "\n"
    "rules reads one JSON request per line on stdin and writes one JSON answer per line\n"
    "on stdout (ops: path, pair, shift, create, reshuffle, strategy, cellid, cell).\n";

int Refuse(const char* problem, const char* argument) {
    std::fprintf(stderr, "pairline: %s \"%s\"\n\n%s", problem, argument, kUsage);
    return 2;
}

/// The game in a window or headless, with the options that follow argv[first].
int RunGame(int argc, char** argv, int first, bool headless) {
    const std::vector<std::string> arguments(argv + first, argv + argc);
    std::string problem;
    const std::optional<RunOptions> options = RunOptions::Parse(arguments, problem);
    if (options && !headless && !options->screenshot.empty()) {
        problem = "--screenshot works with --headless only";
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "pairline: %s\n\n%s", problem.c_str(), kUsage);
        return 2;
    }
    return headless ? HeadlessCommand::Run(*options) : WindowCommand::Run(*options);
}

int RunRules() {
    // A reader that goes away should end the command with a message, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    return RulesCommand::Run(0, stdout);
}

}  // namespace

int CommandLine::Run(int argc, char** argv) {
    // The rules and the engine draw from one sequence, so one seed repeats a whole run.
    Random::SetSource({&engine::Random::Range, &engine::Random::Seed});
    if (argc < 2) {
        return RunGame(argc, argv, 1, false);
    }
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h") {
        if (argc > 2) {
            return Refuse("unexpected argument", argv[2]);
        }
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "--headless") {
        return RunGame(argc, argv, 2, true);
    }
    if (command == "rules") {
        if (argc > 2) {
            return Refuse("rules takes no arguments, got", argv[2]);
        }
        return RunRules();
    }
    if (command.starts_with("--")) {
        return RunGame(argc, argv, 1, false);
    }
    return Refuse("unknown command", argv[1]);
}
