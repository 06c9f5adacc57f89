#include "SimulateOptions.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "DataFolder.h"

namespace {

template <class Enum>
struct Named {
    const char* name;
    Enum value;
};

constexpr Named<GameMode> kModes[] = {{"leisure", GameMode::Leisure},
                                      {"time", GameMode::Time},
                                      {"challenge", GameMode::Challenge},
                                      {"survival", GameMode::Survival}};
constexpr Named<DifficultLevel> kDifficulties[] = {{"normal", DifficultLevel::Normal},
                                                   {"hard", DifficultLevel::Hard}};
constexpr Named<BotKind> kBots[] = {{"first", BotKind::First}, {"random", BotKind::Random}};

template <class Enum, size_t N>
std::optional<Enum> Lookup(const Named<Enum> (&names)[N], const std::string& text) {
    for (const Named<Enum>& named : names) {
        if (text == named.name) {
            return named.value;
        }
    }
    return std::nullopt;
}

/// The whole text as a number of type T, nothing when any of it is not.
template <class T>
std::optional<T> NumberOf(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> AtLeastOne(const std::string& text) {
    const std::optional<int> count = NumberOf<int>(text);
    return count && *count >= 1 ? count : std::nullopt;
}

/// An option that takes a value: `set` stores it and says whether it was acceptable.
struct ValueOption {
    const char* name;
    const char* expects;  ///< completes "needs ..." in the message for a bad value
    bool (*set)(SimulateOptions& options, const std::string& value);
};

constexpr ValueOption kValueOptions[] = {
    {"--mode", "leisure, time, challenge or survival",
     [](SimulateOptions& o, const std::string& v) { return bool(o.mode = Lookup(kModes, v)); }},
    {"--difficulty", "normal or hard",
     [](SimulateOptions& o, const std::string& v) {
         return bool(o.difficulty = Lookup(kDifficulties, v));
     }},
    {"--bot", "first or random",
     [](SimulateOptions& o, const std::string& v) {
         const std::optional<BotKind> bot = Lookup(kBots, v);
         if (bot) {
             o.bot = *bot;
         }
         return bot.has_value();
     }},
    {"--seed", "a whole number",
     [](SimulateOptions& o, const std::string& v) { return bool(o.seed = NumberOf<uint64_t>(v)); }},
    {"--think", "a finite number of seconds, at least 0",
     [](SimulateOptions& o, const std::string& v) {
         const std::optional<double> seconds = NumberOf<double>(v);
         if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0) {
             return false;
         }
         o.think = *seconds;
         return true;
     }},
    {"--pairs", "a whole number of at least 1",
     [](SimulateOptions& o, const std::string& v) { return bool(o.pairs = AtLeastOne(v)); }},
    {"--levels", "a whole number of at least 1",
     [](SimulateOptions& o, const std::string& v) { return bool(o.levels = AtLeastOne(v)); }},
    {"--data-dir", "a folder",
     [](SimulateOptions& o, const std::string& v) {
         o.dataDir = v;
         return !v.empty();
     }},
    {"--save-mode", "0 or 1",
     [](SimulateOptions& o, const std::string& v) {
         o.saveMode = v == "1" ? 1 : 0;
         return v == "0" || v == "1";
     }},
};

const ValueOption* FindValueOption(const std::string& name) {
    for (const ValueOption& option : kValueOptions) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<SimulateOptions> SimulateOptions::Parse(const std::vector<std::string>& arguments,
                                                      std::string& problem) {
    SimulateOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--continue") {
            options.continueGame = true;
            continue;
        }
        const ValueOption* option = FindValueOption(name);
        if (!option) {
            problem = "unknown option \"" + name + "\"";
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            problem = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (!option->set(options, value)) {
            problem = name + " needs " + option->expects + ", got \"" + value + "\"";
            return std::nullopt;
        }
    }
    return options;
}

bool SimulateOptions::PrepareDataFolder(std::string& problem) const {
    const std::filesystem::path folder = DataFolder(dataDir);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories reports no error for an existing file of that name.
    if (error || !std::filesystem::is_directory(folder)) {
        problem = "cannot use the data folder \"" + folder.string() + "\"" +
                  (error ? ": " + error.message() : ": not a folder");
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        problem = "cannot write to the data folder \"" + folder.string() + "\"";
        return false;
    }
    return true;
}
