// The checks a command-line value passes before CLI11 stores it in its option's field.
#pragma once

#include <CLI/Error.hpp>
#include <CLI/Validators.hpp>

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// Each check's message reads on from the option's name, as in `--pairs needs a whole number
/// of at least 1, got "0"`: CommandLine puts the two together.
class OptionChecks {
  public:
    /// A whole number from `least` to `most`. The text is rewritten in plain decimal, since
    /// CLI11 on its own would read "010" as octal and "0x10" as hexadecimal.
    template <class Number>
    static CLI::Validator WholeNumber(Number least, Number most, const std::string& expects);
    /// A finite number of at least `least`.
    static CLI::Validator FiniteNumber(double least, const std::string& expects);
    /// Any text but an empty one.
    static CLI::Validator NotEmpty(const std::string& expects);
    /// One of `names`, as it is.
    static CLI::Validator OneOf(const std::vector<std::string>& names);
    /// One of the names of `values`, rewritten as its value's number: that is how CLI11
    /// reads an enumeration.
    template <class Enum>
    static CLI::Validator OneOf(const std::vector<std::pair<std::string, Enum>>& values);

    /// A deal code (DealCode), rewritten as its deal number.
    static CLI::Validator Deal();

    /// The names as a phrase: "a, b or c".
    static std::string Listing(const std::vector<std::string>& names);

  private:
    /// The check that `accept` makes; `accept` may rewrite the text it accepts.
    static CLI::Validator Check(std::function<bool(std::string& text)> accept,
                                const std::string& expects);
    /// The whole text as a number, nothing when any of it is not.
    template <class Number>
    static std::optional<Number> Read(const std::string& text);
};

template <class Number>
std::optional<Number> OptionChecks::Read(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

template <class Number>
CLI::Validator OptionChecks::WholeNumber(Number least, Number most, const std::string& expects) {
    return Check(
        [least, most](std::string& text) {
            const std::optional<Number> value = Read<Number>(text);
            if (!value || *value < least || *value > most) {
                return false;
            }
            text = std::to_string(*value);
            return true;
        },
        expects);
}

template <class Enum>
CLI::Validator OptionChecks::OneOf(const std::vector<std::pair<std::string, Enum>>& values) {
    std::vector<std::string> names;
    for (const auto& [name, value] : values) {
        names.push_back(name);
    }
    return Check(
        [values](std::string& text) {
            for (const auto& [name, value] : values) {
                if (text == name) {
                    text = std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
                    return true;
                }
            }
            return false;
        },
        Listing(names));
}
