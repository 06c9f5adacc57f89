#include "CommandLine.h"

#include <csignal>
#include <cstdio>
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
    "Usage: pairline [--data-dir DIR]\n"
    "       pairline --help\n"
    "       pairline COMMAND\n"
    "       pairline --headless [--frames N] [--seed N] [--data-dir DIR] [--script FILE]\n"
    "\n"
    "  --headless  run the game without a window at a fixed step of 1/60 s for N ticks\n"
    "              (default 1), then quit; --seed repeats a run, --data-dir chooses the\n"
    "              folder of the preferences file, --script plays input events from a file\n"
    "\n"
    "Commands:\n"
    "  rules    answer questions about the board rules: one JSON request per line on\n"
    "           stdin, one JSON answer per line on stdout (ops: path, pair, shift, create,\n"
    "           reshuffle, strategy, cellid, cell)\n"
    "\n"
    "\n"
    "Without a command pairline opens the game window; --data-dir chooses the folder of\n"
    "the preferences file.\n";

int Refuse(const char* problem, const char* argument) {
    std::fprintf(stderr, "pairline: %s \"%s\"\n\n%s", problem, argument, kUsage);
    return 2;
}

int RunHeadless(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    std::string problem;
    const std::optional<HeadlessOptions> options = HeadlessOptions::Parse(arguments, problem);
    if (!options) {
        std::fprintf(stderr, "pairline: %s\n\n%s", problem.c_str(), kUsage);
        return 2;
    }
    return HeadlessCommand::Run(*options);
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
        return WindowCommand::Run("");
    }
    const std::string_view command = argv[1];
    if (command == "--data-dir") {
        if (argc != 3) {
            return Refuse("--data-dir takes one folder, then nothing else; got", argv[argc - 1]);
        }
        return WindowCommand::Run(argv[2]);
    }
    if (command == "--help" || command == "-h") {
        if (argc > 2) {
            return Refuse("unexpected argument", argv[2]);
        }
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "--headless") {
        return RunHeadless(argc, argv);
    }
    if (command == "rules") {
        if (argc > 2) {
            return Refuse("rules takes no arguments, got", argv[2]);
        }
        return RunRules();
    }
    const bool option = command.starts_with("-");
    return Refuse(option ? "unknown option" : "unknown command", argv[1]);
}
