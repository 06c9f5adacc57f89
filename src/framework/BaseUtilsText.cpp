/*
 * Small helpers that turn numbers, paths, colours and names into digits or text. They do not call
 * each other, and the one thing kept between calls is a constant colour table, built on first use.
 * Both path functions split at "/" alone, so a backslash is an ordinary character to them.
 */
#include "framework/BaseUtilsText.h"

#include <algorithm>
#include <array>
#include <locale>
#include <stdexcept>
#include <utility>

namespace Zarn::Core::BaseUtils {

std::vector<int> NumbersIn(int value) {
    std::vector<int> digits;
    // Digits come off lowest first: 305 yields 5, 0, 3, which the reverse below turns into 3, 0,
    // 5.
    for (; value > 0; value /= 10) {
        digits.push_back(value % 10);
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string GetFilenameWithoutExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // In "v1.2/readme" the dot is at 2 and the name starts at 5, so the dot is ignored.
    const bool hasExtension = dot != std::string_view::npos && dot >= start;
    return std::string(path.substr(start, hasExtension ? dot - start : std::string_view::npos));
}

std::string GetDirname(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(0, slash));
}

std::string GetDamageColorName(engine::Color color) {
    // Tried in this order; the first exact match names the colour.
    static const std::array<std::pair<engine::Color, const char*>, 5> kNamed{{
        {engine::Color::Blue(), "blue"},
        {{1.0f, 0.92156863f, 0.015686275f, 1.0f}, "yellow"},
        {engine::Color::Green(), "green"},
        {engine::Color::Red(), "red"},
        {{1.0f, 0.0f, 1.0f, 1.0f}, "magenta"},
    }};
    for (const auto& [named, name] : kNamed) {
        if (color == named) {
            return name;
        }
    }
    return "blue";
}

std::optional<std::string> PascalToCamel(std::optional<std::string_view> str) {
    if (!str) {
        return std::nullopt;
    }
    if (str->empty()) {
        throw std::invalid_argument("BaseUtils::PascalToCamel : empty text");
    }
    std::string camel(*str);
    const auto first = static_cast<unsigned char>(camel.front());
    if (first < 0x80) {  // a byte of a longer UTF-8 character is left alone
        // std::locale() is the global locale at the time of the call, so the lowering follows
        // whatever the program has set.
        camel.front() = std::tolower(static_cast<char>(first), std::locale());
    }
    return camel;
}

}  // namespace Zarn::Core::BaseUtils
