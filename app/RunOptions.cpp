/*
 * Turns command-line words into the fields of a run, and some of those fields back into words.
 * AddTo binds the options to the fields, so CLI11 fills them when the app parses; GameArguments
 * goes the other way and spells out the choices that decide the game, which a recording writes
 * near its top. Both directions use the same two name tables, so they agree on the names. AddTo
 * has to run before the parse, as it also puts the default scene in place.
 */
#include "RunOptions.h"

#include <CLI/App.hpp>

#include <limits>

#include "OptionChecks.h"
#include "SharedOptions.h"
#include "game/DealCode.h"

namespace {

const std::vector<std::pair<std::string, DifficultLevel>> kDifficulties = {
    {"normal", DifficultLevel::Normal}, {"hard", DifficultLevel::Hard}};
const std::vector<std::pair<std::string, AdNetworkMode>> kAdModes = {
    {"sim", AdNetworkMode::Sim}, {"off", AdNetworkMode::Off}, {"fail", AdNetworkMode::Fail}};

// The first row with the value wins. A value without a row gives an empty string, so a new enum
// value needs a row in its table, or GameArguments would write an option with an empty value.
template <class Enum>
std::string NameOf(const std::vector<std::pair<std::string, Enum>>& names, Enum value) {
    for (const auto& [name, named] : names) {
        if (named == value) {
            return name;
        }
    }
    return {};
}

}  // namespace

void RunOptions::AddTo(CLI::App& app) {
    app.set_version_flag("--version", std::string("pairline ") + PAIRLINE_VERSION,
                         "print the version and exit");
    CLI::Option* headlessFlag =
        app.add_flag("--headless", headless, "run without a window, at a fixed step of 1/60 s");
    // Replaces the empty scene that a RunOptions built in code starts with. It is set before the
    // parse, so a --scene on the command line still overrides it.
    scene = kDefaultScene;
    const std::vector<std::string> scenes = SceneCatalog::Names();
    // The each() hook runs only when the option is given, so "--scene Home" sets sceneNamed while
    // a command line without --scene does not, though `scene` ends up the same in both.
    app.add_option("--scene", scene,
                   "the scene to open: " + OptionChecks::Listing(scenes) + " (" + kDefaultScene +
                       " by default)")
        ->type_name("NAME")
        ->transform(OptionChecks::OneOf(scenes))
        ->each([this](const std::string&) { sceneNamed = true; });
    app.add_option("--difficulty", difficulty,
                   "the difficulty of a game scene: normal (default) or hard")
        ->type_name("LEVEL")
        ->transform(OptionChecks::OneOf(kDifficulties));
    CLI::Option* continueFlag =
        app.add_flag("--continue", continueGame,
                     "a game scene continues the saved game of its mode and difficulty");
    app.add_option("--frames", frames, "stop after N ticks (headless: 1 by default)")
        ->type_name("N")
        ->transform(OptionChecks::WholeNumber<uint64_t>(1, std::numeric_limits<uint64_t>::max(),
                                                        "a whole number of at least 1"));
    SharedOptions::AddSeed(app, seed);
    SharedOptions::AddDataDir(app, dataDir);
    app.add_option("--script", scriptFile, "play input events from a file")
        ->type_name("FILE")
        ->transform(OptionChecks::NotEmpty("a file"));
    app.add_option("--trace", traceFile, "write what happens to a file, as JSON Lines")
        ->type_name("FILE")
        ->transform(OptionChecks::NotEmpty("a file"));
    // The text after the name in the help, which would otherwise add "Needs: --headless".
    app.add_option("--screenshot", screenshot, "headless only: write the last frame as a PNG")
        ->option_text("FILE")
        ->transform(OptionChecks::NotEmpty("a file"))
        ->needs(headlessFlag);
    app.add_option("--slow-frame-ms", slowFrameMs,
                   "headless only: trace the ticks whose work takes longer than MS")
        ->option_text("MS")
        ->transform(OptionChecks::WholeNumber<uint64_t>(1, 3'600'000, "a whole number of ms"))
        ->needs(headlessFlag);
    app.add_option("--ads", ads,
                   "the ad network: sim (default), off (no ads) or fail (every load fails)")
        ->type_name("MODE")
        ->transform(OptionChecks::OneOf(kAdModes));
    app.add_option("--record", recordFile,
                   "write the run's input to a file, as a script that replays the run")
        ->type_name("FILE")
        ->transform(OptionChecks::NotEmpty("a file"));
    // CLI11 applies excludes() in both directions: --deal together with --continue is a parse
    // error, whichever comes first.
    app.add_option("--deal", deal,
                   "a new game plays the deal of a code such as 7NP2-F30A (in the game scene, "
                   "TimeModeScene by default)")
        ->type_name("CODE")
        ->transform(OptionChecks::Deal())
        ->excludes(continueFlag);
}

std::vector<std::string> RunOptions::GameArguments() const {
    std::vector<std::string> arguments = {"--scene",      scene,
                                          "--difficulty", NameOf(kDifficulties, difficulty),
                                          "--ads",        NameOf(kAdModes, ads)};
    // Tests whether there is a seed, not its value: seed 0 is still written, as "--seed" and "0".
    if (seed) {
        arguments.insert(arguments.end(), {"--seed", std::to_string(*seed)});
    }
    if (continueGame) {
        arguments.push_back("--continue");
    }
    if (deal) {
        // The field holds the deal's number but the option takes its code, so the number is
        // encoded again.
        arguments.insert(arguments.end(), {"--deal", DealCode::Encode(*deal)});
    }
    return arguments;
}
