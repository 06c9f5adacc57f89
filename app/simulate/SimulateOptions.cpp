/*
 * Declares the options of a simulated game and prepares the folder its data goes in. AddTo binds
 * options to members of this object, so the object must stay in place until the parse is done, and
 * an option not given leaves its member as it was. PrepareDataFolder reads dataDir and so belongs
 * after the parse.
 */
#include "SimulateOptions.h"

#include <CLI/App.hpp>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <system_error>

#include "DataFolder.h"
#include "OptionChecks.h"
#include "SharedOptions.h"

namespace {

// Shared by --pairs and --levels. The upper bound is that of int, the type the number is read as.
CLI::Validator AtLeastOne() {
    return OptionChecks::WholeNumber<int>(1, std::numeric_limits<int>::max(),
                                          "a whole number of at least 1");
}

}  // namespace

void SimulateOptions::AddTo(CLI::App& app) {
    // The transform replaces the typed word with its enum value. Without the option the member
    // stays unset, which lets a continued game keep its saved mode; the same holds for the
    // difficulty.
    app.add_option("--mode", mode, "leisure (default), time, challenge or survival")
        ->type_name("MODE")
        ->transform(OptionChecks::OneOf<GameMode>({{"leisure", GameMode::Leisure},
                                                   {"time", GameMode::Time},
                                                   {"challenge", GameMode::Challenge},
                                                   {"survival", GameMode::Survival}}));
    app.add_option("--difficulty", difficulty, "normal (default) or hard")
        ->type_name("D")
        ->transform(OptionChecks::OneOf<DifficultLevel>(
            {{"normal", DifficultLevel::Normal}, {"hard", DifficultLevel::Hard}}));
    app.add_option("--bot", bot, "first (the pair the game found, default) or random (any pair)")
        ->type_name("BOT")
        ->transform(
            OptionChecks::OneOf<BotKind>({{"first", BotKind::First}, {"random", BotKind::Random}}));
    app.add_option("--think", think, "seconds of game time before each pair (0.5 by default)")
        ->type_name("S")
        ->transform(OptionChecks::FiniteNumber(0.0, "a finite number of seconds, at least 0"));
    app.add_option("--pairs", pairs, "stop after K pairs")->type_name("K")->transform(AtLeastOne());
    app.add_option("--levels", levels, "stop after L cleared levels")
        ->type_name("L")
        ->transform(AtLeastOne());
    app.add_option("--save-mode", saveMode, "the saved game to use (0 by default)")
        ->type_name("0|1")
        ->transform(OptionChecks::WholeNumber<int>(0, 1, "0 or 1"));
    app.add_flag("--continue", continueGame,
                 "continue the saved game, in its mode and difficulty unless given");
    SharedOptions::AddSeed(app, seed);
    SharedOptions::AddDataDir(app, dataDir);
}

// Fills in the problem text only when it returns false.
bool SimulateOptions::PrepareDataFolder(std::string& problem) const {
    const std::filesystem::path folder = DataFolder(dataDir);
    std::error_code error;
    // Creates missing parent folders too. With the error_code argument a failure is reported
    // through the text below instead of an exception.
    std::filesystem::create_directories(folder, error);
    // create_directories reports no error for an existing file of that name.
    if (error || !std::filesystem::is_directory(folder)) {
        problem = "cannot use the data folder \"" + folder.string() + "\"" +
                  (error ? ": " + error.message() : ": not a folder");
        return false;
    }
    // Creating a file in a folder takes both write and search permission, so W_OK alone would not
    // be enough.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        problem = "cannot write to the data folder \"" + folder.string() + "\"";
        return false;
    }
    return true;
}
