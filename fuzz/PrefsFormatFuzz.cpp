// Any text as a preference file: Decode never throws, and what it accepts survives a write.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsFormat.h"

namespace {

// A value the store would refuse to write is not expected to come back unchanged.
bool AllStorable(const engine::PrefsValues& values) {
    for (const auto& [key, value] : values) {
        if (!engine::PrefsFormat::WhyNotStorable(key, value).empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto values = engine::PrefsFormat::Decode(text, problem);
    if (!values) {
        if (problem.empty()) {
            std::abort();  // a refused file must say why
        }
        return 0;
    }
    if (AllStorable(*values)) {
        std::string again;
        const auto reread =
            engine::PrefsFormat::Decode(engine::PrefsFormat::Encode(*values), again);
        if (!reread || *reread != *values) {
            std::abort();
        }
    }
    return 0;
}
