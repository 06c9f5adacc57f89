/*
 * Reduces a run's JSON Lines to a few flags and figures: each line is parsed alone and its "event"
 * picks the fields it sets, so a later restore overwrites an earlier one while pairs add up.
 */
#include "SimulateOutput.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

void Take(const nlohmann::json& line, SimulateOutput& output) {
    const std::string event = line.value("event", "");
    if (event == "restore") {
        output.restored = true;
        output.restoredLevel = line.value("level", 0);
        output.restoredTime = line.value("remainTime", 0.0);
    } else if (event == "pair") {
        ++output.pairs;
    } else if (event == "end") {
        output.ended = true;
        output.lost = line.value("state", "") == "EndGame";
    }
}

}  // namespace

SimulateOutput SimulateOutput::Read(const std::filesystem::path& file) {
    SimulateOutput output;
    std::ifstream in(file);
    std::string text;
    // A file that cannot be opened ends the loop at once and leaves the defaults.
    while (std::getline(in, text)) {
        // The false turns a parse error into a discarded value instead of an exception.
        const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object()) {
            continue;
        }
        try {
            Take(line, output);
        } catch (const nlohmann::json::exception&) {
            // a field of another type: not an event this reader knows
        }
    }
    return output;
}
