#include "PrefsFormat.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// Unsigned numbers are checked as such: read as signed, a huge one would wrap into range.
bool FitsInt(const Json& item) {
    if (item.is_number_unsigned()) {
        return std::in_range<int>(item.get<std::uint64_t>());
    }
    return item.is_number_integer() && std::in_range<int>(item.get<std::int64_t>());
}

std::optional<PrefsValue> ReadInt(const Json& item) {
    if (!FitsInt(item)) {
        return std::nullopt;
    }
    return item.get<int>();
}

// Integers are accepted too: a hand-edited 1 means 1.0 just as well.
std::optional<PrefsValue> ReadFloat(const Json& item) {
    if (!item.is_number() || std::fabs(item.get<double>()) > FLT_MAX) {
        return std::nullopt;
    }
    return static_cast<float>(item.get<double>());
}

std::optional<PrefsValue> ReadString(const Json& item) {
    if (!item.is_string()) {
        return std::nullopt;
    }
    return item.get<std::string>();
}

struct Section {
    std::string_view name;
    std::string_view holds;  // for the problem text
    std::optional<PrefsValue> (*read)(const Json&);
};

// In the order of PrefsValue's alternatives, so that a value's index is its section's.
constexpr std::array<Section, std::variant_size_v<PrefsValue>> kSections = {{
    {"ints", "a 32-bit integer", ReadInt},
    {"floats", "a finite float", ReadFloat},
    {"strings", "a string", ReadString},
}};

const Section* FindSection(std::string_view name) {
    for (const Section& section : kSections) {
        if (section.name == name) {
            return &section;
        }
    }
    return nullptr;
}

// Adds one section's values; false with the problem when the section is damaged.
bool ReadSection(const std::string& name, const Json& items, PrefsValues& values,
                 std::string& problem) {
    const Section* section = FindSection(name);
    if (section == nullptr) {
        problem = "unknown section \"" + name + "\"";
        return false;
    }
    if (!items.is_object()) {
        problem = "section \"" + name + "\" is not an object";
        return false;
    }
    for (const auto& [key, item] : items.items()) {
        std::optional<PrefsValue> value = section->read(item);
        if (!value) {
            problem = "\"" + key + "\" in \"" + name + "\" is not " + std::string(section->holds);
            return false;
        }
        if (!values.emplace(key, std::move(*value)).second) {
            problem = "key \"" + key + "\" is in more than one section";
            return false;
        }
    }
    return true;
}

bool IsUtf8(std::string_view text) {
    // The writer's own check, so that what passes here is what it can write.
    try {
        static_cast<void>(Json(std::string(text)).dump());
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

}  // namespace

std::string PrefsFormat::Encode(const PrefsValues& values) {
    Json document = Json::object();
    for (const Section& section : kSections) {
        document[std::string(section.name)] = Json::object();
    }
    for (const auto& [key, value] : values) {
        document[std::string(kSections[value.index()].name)][key] =
            std::visit([](const auto& item) { return Json(item); }, value);
    }
    return document.dump(2) + "\n";
}

std::optional<PrefsValues> PrefsFormat::Decode(std::string_view text, std::string& problem) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        problem = std::string("not JSON: ") + error.what();
        return std::nullopt;
    }
    if (!document.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    PrefsValues values;
    for (const auto& [name, section] : document.items()) {
        if (!ReadSection(name, section, values, problem)) {
            return std::nullopt;
        }
    }
    return values;
}

std::string_view PrefsFormat::WhyNotStorable(std::string_view key, const PrefsValue& value) {
    if (!IsUtf8(key)) {
        return "the key is not UTF-8";
    }
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        return "the value is not a finite number";
    }
    if (const std::string* text = std::get_if<std::string>(&value); text && !IsUtf8(*text)) {
        return "the value is not UTF-8";
    }
    return {};
}

}  // namespace engine
