#include "RunFindings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/prefs/PrefsFormat.h"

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
    const std::filesystem::path file = dataDir / "prefs.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        findings.push_back("no prefs.json was written");
        return;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string problem;
    const std::optional<engine::PrefsValues> values = engine::PrefsFormat::Decode(text, problem);
    // A value dropped while the rest was kept is damage too.
    if (!values || !problem.empty()) {
        findings.push_back("prefs.json does not read whole: " +
                           (problem.empty() ? std::string("refused") : problem));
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
