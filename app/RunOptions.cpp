#include "RunOptions.h"

#include <CLI/App.hpp>

#include <limits>

#include "OptionChecks.h"
#include "SharedOptions.h"

void RunOptions::AddTo(CLI::App& app) {
    CLI::Option* headlessFlag =
        app.add_flag("--headless", headless, "run without a window, at a fixed step of 1/60 s");
    scene = kDefaultScene;
    const std::vector<std::string> scenes = SceneCatalog::Names();
    app.add_option("--scene", scene,
                   "the scene to open: " + OptionChecks::Listing(scenes) + " (" + kDefaultScene +
                       " by default)")
        ->type_name("NAME")
        ->transform(OptionChecks::OneOf(scenes));
    app.add_option("--difficulty", difficulty,
                   "the difficulty of a game scene: normal (default) or hard")
        ->type_name("LEVEL")
        ->transform(OptionChecks::OneOf<DifficultLevel>(
            {{"normal", DifficultLevel::Normal}, {"hard", DifficultLevel::Hard}}));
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
    app.add_option("--ads", ads,
                   "the ad network: sim (default), off (no ads) or fail (every load fails)")
        ->type_name("MODE")
        ->transform(OptionChecks::OneOf<AdNetworkMode>({{"sim", AdNetworkMode::Sim},
                                                        {"off", AdNetworkMode::Off},
                                                        {"fail", AdNetworkMode::Fail}}));
}
