// A headless run of a game screen with an input script, and its trace, for end-to-end tests.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempFolder.h"

/// A finished run of the binary and the events of its trace, in order.
struct GameScreenRun {
    ChildRun run;
    std::vector<nlohmann::json> events;

    /// Every line of that event.
    std::vector<nlohmann::json> Named(const std::string& event) const;
    /// Whether a line of that event has every field of `fields` with its value.
    bool Has(const std::string& event, const nlohmann::json& fields) const;
    /// Where in the trace the first such line is, or -1.
    int IndexOf(const std::string& event, const nlohmann::json& fields) const;
    /// The frame of the first such line, or -1.
    int FrameOf(const std::string& event, const nlohmann::json& fields) const;
    /// The frames on which the clock's text changed.
    std::vector<int> ClockFrames() const;
    /// The window rectangle [x0, y0, x1, y1] of a button as last traced; null if never shown.
    nlohmann::json LastButtonRect(const std::string& name) const;
};

/// Runs the game as launched (the home screen, or what `extra` asks for) headless for
/// `frames` ticks with seed 5, `script` as its input and its data in `folder`/data.
GameScreenRun PlayLaunch(const TempFolder& folder, const std::string& script, int frames,
                         const std::vector<std::string>& extra = {});
/// PlayLaunch of TimeModeScene at Normal, unless `extra` names another --scene.
GameScreenRun PlayScreen(const TempFolder& folder, const std::string& script, int frames,
                         const std::vector<std::string>& extra = {});

/// The preferences a 30-tick run of that game scene at Normal stores on quitting: its new
/// game, for runs that continue it. Made once per scene.
const nlohmann::json& StoredGameOf(const std::string& scene);
/// Writes `prefs` as the preferences of `folder`/data, for a run to find there.
void WriteStoredPrefs(const TempFolder& folder, const nlohmann::json& prefs);

/// Two cells of a board.
struct CellPair {
    int row, col, otherRow, otherCol;
};

/// Two equal cards side by side on the inner board: joinable whatever else lies around.
std::optional<CellPair> NeighbouringTwins(const nlohmann::json& board);
