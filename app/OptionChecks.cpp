/*
 * Builds the validators that command-line options attach to their values. The public checks each
 * supply a predicate and a phrase to Check, which turns them into a CLI11 validator. A predicate
 * may also rewrite the text, and CLI11 then converts the rewritten form.
 */
#include "OptionChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "game/DealCode.h"

CLI::Validator OptionChecks::FiniteNumber(double least, const std::string& expects) {
    return Check(
        [least](std::string& text) {
            // Parsing accepts "inf" and "nan" as doubles, hence the separate test for finite
            // values.
            const std::optional<double> value = Read<double>(text);
            return value && std::isfinite(*value) && *value >= least;
        },
        expects);
}

CLI::Validator OptionChecks::NotEmpty(const std::string& expects) {
    return Check([](std::string& text) { return !text.empty(); }, expects);
}

CLI::Validator OptionChecks::OneOf(const std::vector<std::string>& names) {
    return Check(
        [names](std::string& text) {
            return std::find(names.begin(), names.end(), text) != names.end();
        },
        Listing(names));
}

CLI::Validator OptionChecks::Deal() {
    return Check(
        [](std::string& text) {
            const std::optional<uint64_t> deal = DealCode::Decode(text);
            if (deal) {
                // The option's field is numeric, so it receives the deal number in decimal.
                text = std::to_string(*deal);
            }
            return deal.has_value();
        },
        "a deal code such as 7NP2-F30A (8 letters and digits, checked)");
}

std::string OptionChecks::Listing(const std::vector<std::string>& names) {
    std::string listing;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // With three names, i = 1 adds ", " and i = 2 adds " or ", giving "a, b or c".
            listing += i + 1 == names.size() ? " or " : ", ";
        }
        listing += names[i];
    }
    return listing;
}

CLI::Validator OptionChecks::Check(std::function<bool(std::string& text)> accept,
                                   const std::string& expects) {
    // An empty description: the option's help says what it takes, in words.
    return CLI::Validator(
        [accept, expects](std::string& text) {
            // Copied first, since accept may change the text; an empty result tells CLI11 the
            // value passed.
            const std::string given = text;
            return accept(text) ? std::string() : "needs " + expects + ", got \"" + given + "\"";
        },
        "");
}
