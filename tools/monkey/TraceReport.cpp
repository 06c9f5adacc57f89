#include "TraceReport.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace {

// The game screens' back key only opens the pause dialog, by design: the pause dialog grows
// again and only its resume and exit buttons leave it, and the Survival screen's buy dialogs
// close only by their own button or a purchase. The closing keys cannot close them.
constexpr std::array<std::string_view, 4> kBackProofDialogs = {"PauseDialog", "buyHintDialog",
                                                               "buyTimeDialog", "buyShuffleDialog"};

bool BackProof(const std::string& dialog) {
    return std::ranges::find(kBackProofDialogs, dialog) != kBackProofDialogs.end();
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

}  // namespace

TraceReport TraceReport::Of(const std::filesystem::path& trace, uint64_t closingFrame,
                            uint64_t lastFrame) {
    TraceReport report;
    std::ifstream in(trace);
    if (!in) {
        report.findings.push_back("no trace was written");
        return report;
    }
    std::string line;
    while (std::getline(in, line)) {
        report.Take(line, closingFrame);
    }
    // The game may quit with a panel open (the back key on the home screen does); only a
    // run that lasted to its end must have emptied its stack under the closing keys.
    if (report.quitFrame >= lastFrame && !report.emptiedWhileClosing) {
        report.findings.push_back(
            "the popups and dialogs never all closed: " + Joined(report.open) + " still open");
    }
    return report;
}

void TraceReport::Take(const std::string& line, uint64_t closingFrame) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object() || !event.contains("frame") || !event["frame"].is_number_unsigned()) {
        findings.push_back("a trace line that is no event: " + line);
        return;
    }
    const uint64_t frame = event["frame"].get<uint64_t>();
    const bool closing = frame >= closingFrame;
    emptiedWhileClosing = emptiedWhileClosing || (closing && OpenCount() == 0);
    const std::string kind = event.value("event", "");
    if (kind == "slow") {
        slowTicks[frame] = event.value("ms", 0.0);
    } else if (kind == "quit") {
        quitFrame = frame;
    } else if (kind == "scene") {
        // A new scene has none of the old one's popups and dialogs.
        open.clear();
    } else if (kind == "frame" || kind == "dialog") {
        const std::string name = event.value("name", "");
        const bool opened =
            kind == "frame" ? event.value("action", "") == "shown" : event.value("open", false);
        const bool closed =
            kind == "frame" ? event.value("action", "") == "dismissed" : !event.value("open", true);
        // One popup or dialog shown again while open is still one.
        const auto found = std::find(open.begin(), open.end(), name);
        if (opened && found == open.end() && !BackProof(name)) {
            open.push_back(name);
        } else if (closed && found != open.end()) {
            open.erase(found);
        }
    }
    emptiedWhileClosing = emptiedWhileClosing || (closing && OpenCount() == 0);
}
