/*
 * Parses a flat list of option and value pairs from left to right, and stops at the first fault
 * with a message in `problem`. When an option is repeated, the last value wins.
 */
#include "HeadlessOptions.h"

#include <charconv>

namespace {

// from_chars takes no sign or leading space, and the check of `end` refuses leftovers: "12" gives
// 12, while "", "-1", "12x" and "18446744073709551616" (2^64) give nothing.
std::optional<uint64_t> Number(const std::string& text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<HeadlessOptions> HeadlessOptions::Parse(const std::vector<std::string>& arguments,
                                                      std::string& problem) {
    HeadlessOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool text = option == "--data-dir" || option == "--script";
        if (!text && option != "--frames" && option != "--seed") {
            problem = "unknown option \"" + option + "\"";
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            problem = option + " needs a value";
            return std::nullopt;
        }
        // The next word is the value whatever it looks like: "--seed --frames" fails as a bad
        // number, not as a missing value.
        const std::string& value = arguments[++i];
        if (text) {
            (option == "--data-dir" ? options.dataDir : options.scriptFile) = value;
            continue;
        }
        const std::optional<uint64_t> number = Number(value);
        if (!number) {
            problem = option + " needs a whole number, got \"" + value + "\"";
            return std::nullopt;
        }
        (option == "--frames" ? options.frames : options.seed.emplace()) = *number;
    }
    return options;
}
