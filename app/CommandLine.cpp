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
#include "simulate/SimulateCommand.h"
#include "simulate/SimulateOptions.h"
#include "window/WindowCommand.h"

namespace {

constexpr const char* kUsage =
    "Usage: pairline [OPTIONS]              play the game in a window\n"
    "       pairline --headless [OPTIONS]   run it without a window at a fixed step of 1/60 s\n"
    "       pairline rules                  answer questions about the board rules\n"
    "       pairline simulate [OPTIONS]     a bot plays one game headless (simulate options)\n"
    "       pairline --help\n"
    "\n"
    "Options:\n"
    "  --scene NAME       the scene to open: Empty (default), ThemeGallery or AdTest\n"
    "  --frames N         stop after N ticks (headless: 1 by default)\n"
    "  --seed N           seed the random source, to repeat a run\n"
    "  --data-dir DIR     the folder of the preferences file\n"
    "  --script FILE      play input events from a file\n"
    "  --screenshot FILE  headless only: write the last frame as a PNG\n"
    "  --ads MODE         the simulated ad network: sim (default), off (no ads) or fail "
    "(every load fails)\n"
    "\n"
    "rules reads one JSON request per line on stdin and writes one JSON answer per line\n"
    "on stdout (ops: path, pair, shift, create, reshuffle, strategy, cellid, cell).\n"
    "\n"
    "simulate writes one JSON line on stdout per board, pair, reshuffle and at the end.\n"
    "Simulate options:\n"
    "  --mode MODE        leisure (default), time, challenge or survival\n"
    "  --difficulty D     normal (default) or hard\n"
    "  --bot BOT          first (the pair the game found, default) or random (any pair)\n"
    "  --think S          seconds of game time before each pair (0.5 by default)\n"
    "  --pairs K          stop after K pairs\n"
    "  --levels L         stop after L cleared levels\n"
    "  --save-mode 0|1    the saved game to use (0 by default)\n"
    "  --continue         continue the saved game, in its mode and difficulty unless given\n"
    "  --seed N           seed the random source, to repeat a run\n"
    "  --data-dir DIR     the folder of the preferences file\n"
    "  A stopped game is saved. Without --pairs or --levels the game runs until it is\n"
    "  lost, and at most 4 hours of game time.\n";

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

int RunSimulate(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    std::string problem;
    const std::optional<SimulateOptions> options = SimulateOptions::Parse(arguments, problem);
    if (!options || !options->PrepareDataFolder(problem)) {
        std::fprintf(stderr, "pairline simulate: %s\n\n%s", problem.c_str(), kUsage);
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    return SimulateCommand::Run(*options, stdout);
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
    if (command == "simulate") {
        return RunSimulate(argc, argv);
    }
    if (command.starts_with("--")) {
        return RunGame(argc, argv, 1, false);
    }
    return Refuse("unknown command", argv[1]);
}
