#include "RunOptions.h"

#include <charconv>

#include "scenes/SceneCatalog.h"

namespace {

std::optional<uint64_t> Number(const std::string& text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// The text field an option sets, or null when it takes a number or is unknown.
std::string* TextField(RunOptions& options, const std::string& option) {
    if (option == "--data-dir") {
        return &options.dataDir;
    }
    if (option == "--script") {
        return &options.scriptFile;
    }
    if (option == "--scene") {
        return &options.scene;
    }
    if (option == "--screenshot") {
        return &options.screenshot;
    }
    return nullptr;
}

std::optional<uint64_t>* NumberField(RunOptions& options, const std::string& option) {
    if (option == "--frames") {
        return &options.frames;
    }
    if (option == "--seed") {
        return &options.seed;
    }
    return nullptr;
}

}  // namespace

std::optional<RunOptions> RunOptions::Parse(const std::vector<std::string>& arguments,
                                            std::string& problem) {
    RunOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        std::string* text = TextField(options, option);
        std::optional<uint64_t>* number = NumberField(options, option);
        if (!text && !number) {
            problem = "unknown option \"" + option + "\"";
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            problem = option + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (text) {
            *text = value;
        } else if (!(*number = Number(value))) {
            problem = option + " needs a whole number, got \"" + value + "\"";
            return std::nullopt;
        }
    }
    if (!SceneCatalog::Has(options.scene)) {
        problem = "unknown scene \"" + options.scene + "\"";
        return std::nullopt;
    }
    return options;
}
