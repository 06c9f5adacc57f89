#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <random>

#include "GameIdentity.h"
#include "RecordedOptions.h"
#include "board/Random.h"
#include "engine/app/QuitSignals.h"
#include "engine/random/Random.h"
#include "game/DealDraws.h"
#include "game/GameMode.h"
#include "headless/HeadlessCommand.h"
#include "rules/RulesCommand.h"
#include "scenes/GameModeScene.h"
#include "simulate/SimulateCommand.h"
#include "window/WindowCommand.h"

namespace {

constexpr const char* kGameHelp =
    "Pairline, a connect-two tile-matching puzzle. Without a command it plays the game in a\n"
    "window; --headless runs the same game without one.";
constexpr const char* kGameFooter = "pairline COMMAND --help lists the options of a command.";
constexpr const char* kRulesSummary = "answer questions about the board rules as JSON Lines";
constexpr const char* kRulesFooter =
    "Reads one JSON request per line on stdin and writes one JSON answer per line on stdout\n"
    "(ops: path, pair, shift, create, reshuffle, strategy, solve, cellid, cell).";
constexpr const char* kSimulateSummary = "a bot plays one game headless, reported as JSON Lines";

std::string SimulateFooter() {
    const int hours = static_cast<int>(SimulateCommand::kMaxGameSeconds / 3600);
    return "Writes one JSON line on stdout per board, pair, reshuffle and at the end. A stopped\n"
           "game is saved. Without --pairs or --levels the game runs until it is lost, and at\n"
           "most " +
           std::to_string(hours) + " hours of game time.";
}

/// What CLI11 refused, in one phrase. It names the option before a colon, and the checks of
/// OptionChecks word their message to read on from that name.
std::string Reason(const CLI::Error& error) {
    const std::string text = error.what();
    const size_t colon = text.find(": ");
    const bool named = text.starts_with("--") && colon != std::string::npos;
    if (named && dynamic_cast<const CLI::ValidationError*>(&error)) {
        return text.substr(0, colon) + " " + text.substr(colon + 2);
    }
    // As in "--frames: 1 required N missing", when the arguments ended before the value.
    if (named && dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        return text.substr(0, colon) + " needs a value";
    }
    return text;
}

/// The first argument that `part` took for none of its own, if any: an unknown option, or
/// else what `positional` calls it.
std::optional<std::string> LeftOver(const CLI::App& part, const char* positional) {
    const std::vector<std::string> extras = part.remaining();
    if (extras.empty()) {
        return std::nullopt;
    }
    const std::string kind = extras.front().starts_with("-") ? "unknown option" : positional;
    return kind + " \"" + extras.front() + "\"";
}

/// A game option given before `command`, which it would silently not reach.
std::optional<std::string> GameOptionBefore(const CLI::App& game, const CLI::App& command) {
    for (const CLI::Option* option : game.get_options()) {
        if (option->count() > 0) {
            const std::string name = option->get_name();
            return command.get_option_no_throw(name)
                       ? name + " goes after " + command.get_name()
                       : name + " is not an option of " + command.get_name();
        }
    }
    return std::nullopt;
}

int RunRules() {
    // A reader that goes away should end the command with a message, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    return RulesCommand::Run(0, stdout);
}

int RunSimulate(const SimulateOptions& options) {
    std::string problem;
    if (!options.PrepareDataFolder(problem)) {
        std::fprintf(stderr, "pairline simulate: %s\n", problem.c_str());
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    return SimulateCommand::Run(options, stdout);
}

/// The command line of `arguments`, after the options a recorded script carries (so that
/// the arguments win); null, with the exit code in `code`, when the process ends here.
std::unique_ptr<CommandLine> ReadWithRecordedOptions(std::vector<std::string> arguments,
                                                     std::optional<int>& code) {
    auto line = std::make_unique<CommandLine>();
    code = line->Parse(arguments, std::cout, std::cerr);
    if (code || line->Chosen() != CommandLine::Command::Game) {
        return code ? nullptr : std::move(line);
    }
    const std::vector<std::string> recorded = RecordedOptions::Read(line->Game().scriptFile);
    if (recorded.empty()) {
        return line;
    }
    arguments.insert(arguments.begin(), recorded.begin(), recorded.end());
    line = std::make_unique<CommandLine>();
    code = line->Parse(arguments, std::cout, std::cerr);
    return code ? nullptr : std::move(line);
}

}  // namespace

CommandLine::CommandLine() : app(std::make_unique<CLI::App>(kGameHelp, "pairline")) {
    app->set_help_flag("-h,--help", "print this help and exit");
    app->footer(kGameFooter);
    app->get_formatter()->label("SUBCOMMAND", "COMMAND");
    // A repeated option keeps its last value, as with most commands.
    app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Problem() refuses what is left over, in the words of the game's other messages.
    app->allow_extras();
    app->require_subcommand(0, 1);
    game.AddTo(*app);

    rules = app->add_subcommand("rules", kRulesSummary);
    rules->footer(kRulesFooter);
    simulate = app->add_subcommand("simulate", kSimulateSummary);
    simulate->footer(SimulateFooter());
    simulation.AddTo(*simulate);
    for (CLI::App* command : {rules, simulate}) {
        command->group("Commands");
    }
}

CommandLine::~CommandLine() = default;

std::optional<int> CommandLine::Parse(std::vector<std::string> arguments, std::ostream& out,
                                      std::ostream& err) {
    // CLI11 takes the arguments from the back.
    std::reverse(arguments.begin(), arguments.end());
    std::optional<std::string> problem;
    try {
        app->parse(arguments);
        problem = Problem();
    } catch (const CLI::CallForHelp&) {
        // The help of the command that was named, if any.
        out << app->help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& error) {
        problem = Reason(error);
    }
    if (!problem) {
        return std::nullopt;
    }
    std::string command = app->get_name();
    for (const CLI::App* named : app->get_subcommands()) {
        command += " " + named->get_name();
    }
    err << command << ": " << *problem << " (see " << command << " --help)\n";
    return 2;
}

CommandLine::Command CommandLine::Chosen() const {
    if (rules->parsed()) {
        return Command::Rules;
    }
    return simulate->parsed() ? Command::Simulate : Command::Game;
}

std::optional<std::string> CommandLine::Problem() const {
    if (std::optional<std::string> extra = LeftOver(*app, "unknown command")) {
        return extra;
    }
    const std::vector<CLI::App*> named = app->get_subcommands();
    if (named.empty()) {
        return std::nullopt;
    }
    if (std::optional<std::string> extra = LeftOver(*named.front(), "unexpected argument")) {
        return extra;
    }
    return GameOptionBefore(*app, *named.front());
}

int CommandLine::Run(int argc, char** argv) {
    std::optional<int> code;
    const std::unique_ptr<CommandLine> line =
        ReadWithRecordedOptions({argv + std::min(argc, 1), argv + argc}, code);
    if (!line) {
        return *code;
    }
    RunOptions game = line->Game();
    // A recording must replay with the seed it was made with.
    if (!game.recordFile.empty() && !game.seed) {
        game.seed = std::random_device()();
    }
    // A deal is a new game: of the game scene named, else of the Time mode.
    if (game.deal && !game.sceneNamed) {
        game.scene = GameModeScene::kNames[static_cast<int>(GameMode::Time)];
    } else if (game.deal && !GameModeScene::IsGameScene(game.scene)) {
        std::fprintf(stderr, "pairline: --deal needs a game scene, not %s\n", game.scene.c_str());
        return 2;
    }
    // The rules and the engine draw from one sequence, so one seed repeats a whole run.
    Random::SetSource({&engine::Random::Range, &engine::Random::Seed});
    if (line->Chosen() == Command::Rules) {
        return RunRules();  // the rules read no asset
    }
    // The boards of a game come from its deal alone; the rules' ops draw as they always did.
    DealDraws::Install();
    // A game run saves before it ends, also when a signal ends it.
    engine::QuitSignals::Install();
    if (!GameIdentity::Install()) {
        return 1;
    }
    if (line->Chosen() == Command::Simulate) {
        return RunSimulate(line->Simulation());
    }
    return game.headless ? HeadlessCommand::Run(game) : WindowCommand::Run(game);
}
