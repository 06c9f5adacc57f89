#include "RunFindings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

#include "FolderState.h"

namespace {

// The words a report of ASan, LeakSanitizer or UBSan begins with, and the game's own mark
// of an error line (engine/log/Log.cpp).
constexpr std::array<std::string_view, 3> kSanitizerMarks = {
    "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"};
constexpr std::string_view kErrorMark = "[error] ";
// A broken run can write thousands of lines; the first few say what happened.
constexpr int kMostLogFindings = 5;

void AddLogFindings(const std::filesystem::path& errors, std::vector<std::string>& findings) {
    std::ifstream in(errors);
    std::string line;
    int found = 0;
    while (found < kMostLogFindings && std::getline(in, line)) {
        const bool sanitizer = std::any_of(
            kSanitizerMarks.begin(), kSanitizerMarks.end(),
            [&line](std::string_view mark) { return line.find(mark) != std::string::npos; });
        if (sanitizer || line.starts_with(kErrorMark)) {
            findings.push_back((sanitizer ? "sanitizer: " : "log: ") + line);
            ++found;
        }
    }
}

void AddPrefsFinding(const std::filesystem::path& dataDir, std::vector<std::string>& findings) {
    // The save mode picks a key the monkey does not look at.
    const FolderState state = FolderState::Of(dataDir, 0);
    if (!state.prefsPresent) {
        findings.push_back("no prefs.json was written");
    } else if (!state.damage.empty()) {
        findings.push_back("prefs.json does not read whole: " + state.damage);
    }
}

}  // namespace

std::vector<std::string> RunFindings::Of(const ChildEnd& end, const std::filesystem::path& errors,
                                         const std::filesystem::path& dataDir) {
    std::vector<std::string> findings;
    if (end.signalled || end.code != 0) {
        findings.push_back("the game ended by " + end.Describe());
    }
    AddLogFindings(errors, findings);
    AddPrefsFinding(dataDir, findings);
    return findings;
}
