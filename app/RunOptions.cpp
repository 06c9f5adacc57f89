#include "RunOptions.h"

#include <array>
#include <charconv>
#include <string_view>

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

struct AdsValue {
    std::string_view name;
    AdNetworkMode mode;
};
constexpr std::array<AdsValue, 3> kAdsValues{{
    {"sim", AdNetworkMode::Sim},
    {"off", AdNetworkMode::Off},
    {"fail", AdNetworkMode::Fail},
}};

std::optional<AdNetworkMode> AdsMode(std::string_view text) {
    for (const AdsValue& value : kAdsValues) {
        if (text == value.name) {
            return value.mode;
        }
    }
    return std::nullopt;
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
    std::string ads = "sim";
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        std::string* text = option == "--ads" ? &ads : TextField(options, option);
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
    if (const std::optional<AdNetworkMode> mode = AdsMode(ads)) {
        options.ads = *mode;
    } else {
        problem = "--ads needs sim, off or fail, got \"" + ads + "\"";
        return std::nullopt;
    }
    if (!SceneCatalog::Has(options.scene)) {
        problem = "unknown scene \"" + options.scene + "\"";
        return std::nullopt;
    }
    return options;
}
