/*
 * Launches the built binary headless with scripted input and turns its trace, one JSON object per
 * line, into events that tests can search. PlayScreen makes sure a scene is named and hands over
 * to PlayLaunch, which writes the script, runs the child and parses the trace; the query methods
 * then scan those events in trace order. The data folder is not cleared before a launch, so prefs
 * written there with WriteStoredPrefs are what the game finds.
 */
#include "GameScreenRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

using nlohmann::json;

std::vector<json> GameScreenRun::Named(const std::string& event) const {
    std::vector<json> found;
    for (const json& line : events) {
        if (line.at("event") == event) {
            found.push_back(line);
        }
    }
    return found;
}

// Finds the first event of that name whose fields include the given ones; further fields on the
// line are ignored. A key the line lacks reads as null, so it matches only when null is asked for.
int GameScreenRun::IndexOf(const std::string& event, const json& fields) const {
    for (size_t i = 0; i < events.size(); ++i) {
        const json& line = events[i];
        bool matches = line.at("event") == event;
        for (const auto& [key, value] : fields.items()) {
            matches = matches && line.value(key, json()) == value;
        }
        if (matches) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool GameScreenRun::Has(const std::string& event, const json& fields) const {
    return IndexOf(event, fields) >= 0;
}

int GameScreenRun::FrameOf(const std::string& event, const json& fields) const {
    const int index = IndexOf(event, fields);
    return index < 0 ? -1 : events[index].at("frame").get<int>();
}

// Later lines overwrite earlier ones, so the result is where the button last stood, or null if no
// line names it.
json GameScreenRun::LastButtonRect(const std::string& name) const {
    json rect;
    for (const json& buttons : Named("buttons")) {
        for (const json& item : buttons.at("items")) {
            if (item.at("name") == name) {
                rect = item.at("rect");
            }
        }
    }
    return rect;
}

std::vector<int> GameScreenRun::ClockFrames() const {
    std::vector<int> frames;
    for (const json& label : Named("label")) {
        if (label.at("name") == "countdownText") {
            frames.push_back(label.at("frame"));
        }
    }
    return frames;
}

GameScreenRun PlayLaunch(const TempFolder& folder, const std::string& script, int frames,
                         const std::vector<std::string>& extra) {
    folder.Write("script.txt", script);
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     std::to_string(frames),
                                     "--seed",
                                     "5",
                                     "--data-dir",
                                     (folder.Path() / "data").string(),
                                     "--script",
                                     (folder.Path() / "script.txt").string(),
                                     "--trace",
                                     (folder.Path() / "trace.jsonl").string()};
    // The extras go last, so a test's own --seed can take over from the 5 above.
    args.insert(args.end(), extra.begin(), extra.end());
    ChildRun run = RunChild(PAIRLINE_BIN, args, "");
    GameScreenRun played{std::move(run), {}};
    std::istringstream trace(folder.Read("trace.jsonl"));
    for (std::string line; std::getline(trace, line);) {
        played.events.push_back(json::parse(line));
    }
    return played;
}

GameScreenRun PlayScreen(const TempFolder& folder, const std::string& script, int frames,
                         const std::vector<std::string>& extra) {
    std::vector<std::string> args = extra;
    if (std::ranges::find(extra, "--scene") == extra.end()) {
        args.insert(args.begin(), {"--scene", "TimeModeScene"});
    }
    return PlayLaunch(folder, script, frames, args);
}

const json& StoredGameOf(const std::string& scene) {
    // Each scene is played once per test process, then served from here. References into a
    // std::map survive later insertions, so the one returned stays valid.
    static std::map<std::string, json> stored;
    if (const auto found = stored.find(scene); found != stored.end()) {
        return found->second;
    }
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder, "", 30, {"--scene", scene});
    EXPECT_EQ(run.run.exitCode, 0) << run.run.errors;
    return stored[scene] = json::parse(folder.Read("data/prefs.json"));
}

void WriteStoredPrefs(const TempFolder& folder, const json& prefs) {
    std::filesystem::create_directories(folder.Path() / "data");
    folder.Write("data/prefs.json", prefs.dump());
}

std::optional<CellPair> NeighbouringTwins(const json& board) {
    for (int r = 1; r + 1 < static_cast<int>(board.size()); ++r) {
        // Looks only along rows. The bound c + 2 keeps the right neighbour off the border too:
        // with 12 columns, c runs from 1 to 9. Two zeros side by side do not count as twins.
        for (int c = 1; c + 2 < static_cast<int>(board[r].size()); ++c) {
            if (board[r][c] != 0 && board[r][c] == board[r][c + 1]) {
                return CellPair{r, c, r, c + 1};
            }
        }
    }
    return std::nullopt;
}
