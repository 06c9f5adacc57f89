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
// A value as the JSON reader hands it over, before a section gives it a type.
using Scalar = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string>;

// Unsigned numbers are checked as such: read as signed, a huge one would wrap into range.
std::optional<PrefsValue> ReadInt(const Scalar& item) {
    if (const auto* number = std::get_if<std::int64_t>(&item);
        number && std::in_range<int>(*number)) {
        return static_cast<int>(*number);
    }
    if (const auto* number = std::get_if<std::uint64_t>(&item);
        number && std::in_range<int>(*number)) {
        return static_cast<int>(*number);
    }
    return std::nullopt;
}

std::optional<double> AsNumber(const Scalar& item) {
    if (const auto* number = std::get_if<std::int64_t>(&item)) {
        return static_cast<double>(*number);
    }
    if (const auto* number = std::get_if<std::uint64_t>(&item)) {
        return static_cast<double>(*number);
    }
    if (const auto* number = std::get_if<double>(&item)) {
        return *number;
    }
    return std::nullopt;
}

// Integers are accepted too: a hand-edited 1 means 1.0 just as well.
std::optional<PrefsValue> ReadFloat(const Scalar& item) {
    const std::optional<double> number = AsNumber(item);
    if (!number || std::fabs(*number) > FLT_MAX) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

std::optional<PrefsValue> ReadString(const Scalar& item) {
    if (const auto* text = std::get_if<std::string>(&item)) {
        return *text;
    }
    return std::nullopt;
}

struct Section {
    std::string_view name;
    std::string_view wrongType;  // the problem of a value it cannot hold
    std::optional<PrefsValue> (*read)(const Scalar&);
};

// In the order of PrefsValue's alternatives, so that a value's index is its section's.
constexpr std::array<Section, std::variant_size_v<PrefsValue>> kSections = {{
    {"ints", "is not a 32-bit integer", ReadInt},
    {"floats", "is not a finite float", ReadFloat},
    {"strings", "is not a string", ReadString},
}};

const Section* FindSection(std::string_view name) {
    for (const Section& section : kSections) {
        if (section.name == name) {
            return &section;
        }
    }
    return nullptr;
}

// Reads the text in one pass, as the JSON reader's SAX events, without building a tree:
// memory stays near that of the values kept whatever the text's shape, and deep nesting
// costs no stack. What cannot be a value is skipped, with a note, and the rest read on.
class TextReader {
  public:
    TextReader(PrefsValues& values, std::string& problem,
               const PrefsFormat::DroppedValueSink& onDropped)
        : values(values), problem(problem), onDropped(onDropped) {}

    // The reader's event interface; false stops the reading.
    bool null() { return OnScalar(nullptr); }
    bool boolean(bool value) { return OnScalar(value); }
    bool number_integer(std::int64_t value) { return OnScalar(value); }
    bool number_unsigned(std::uint64_t value) { return OnScalar(value); }
    bool number_float(double value, const std::string&) { return OnScalar(value); }
    bool string(std::string& value) { return OnScalar(std::move(value)); }
    bool binary(Json::binary_t&) { return Damaged("binary data"); }  // not in JSON text
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        if (!skipping) {
            (depth == 1 ? sectionName : itemKey) = std::move(name);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
        return Damaged(std::string("not JSON: ") + error.what());
    }

  private:
    bool Damaged(std::string what) {
        problem = std::move(what);
        return false;
    }

    // Drops the value that starts here (a container is skipped to its end). Nothing is
    // built for the note: a file of bad values only must cost no more than a good one.
    void Drop(std::string_view key, std::string_view problem, bool container) {
        onDropped({key, sectionName, problem});
        if (container) {
            skipping = depth;
        }
    }

    bool Open(bool object) {
        if (!skipping && !BeginValue(nullptr, object)) {
            return false;
        }
        ++depth;
        return true;
    }

    bool Close() {
        --depth;
        if (skipping == depth) {
            skipping.reset();
        }
        return true;
    }

    bool OnScalar(const Scalar& item) { return skipping || BeginValue(&item, false); }

    // A value begins: the scalar item, or a container (an object or not) when item is null.
    // Depth 0 holds the document, 1 the sections, 2 the values; a container in a value is
    // skipped, so nothing deeper is looked at.
    bool BeginValue(const Scalar* item, bool object) {
        switch (depth) {
            case 0:
                return object || Damaged("not a JSON object");
            case 1:
                return BeginSection(item == nullptr, object);
            default:
                return ReadItem(item);
        }
    }

    bool BeginSection(bool container, bool object) {
        section = FindSection(sectionName);
        if (section == nullptr) {
            Drop({}, "is unknown", container);
            return true;
        }
        return object || Damaged("section \"" + sectionName + "\" is not an object");
    }

    bool ReadItem(const Scalar* item) {
        std::optional<PrefsValue> value = item ? section->read(*item) : std::nullopt;
        if (!value) {
            Drop(itemKey, section->wrongType, item == nullptr);
        } else if (!values.emplace(itemKey, std::move(*value)).second) {
            Drop(itemKey, "repeats a key read before", false);
        }
        return true;
    }

    PrefsValues& values;
    std::string& problem;
    const PrefsFormat::DroppedValueSink& onDropped;
    std::size_t depth = 0;
    std::optional<std::size_t> skipping;  // the depth at which the skipped value ends
    std::string sectionName;
    const Section* section = nullptr;  // of sectionName, while depth is 2
    std::string itemKey;
};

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

std::string PrefsFormat::DroppedValue::Describe() const {
    const std::string where =
        key.empty() ? "section \"" + std::string(section) + "\""
                    : "\"" + std::string(key) + "\" in \"" + std::string(section) + "\"";
    return where + " " + std::string(problem);
}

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

std::optional<PrefsValues> PrefsFormat::Decode(std::string_view text, std::string& problem,
                                               const DroppedValueSink& onDropped) {
    PrefsValues values;
    TextReader reader(values, problem, onDropped);
    try {
        if (!Json::sax_parse(text, &reader)) {
            return std::nullopt;
        }
    } catch (const Json::exception& error) {
        // The reader reports through parse_error; this is in case a library version throws.
        problem = std::string("not JSON: ") + error.what();
        return std::nullopt;
    }
    return values;
}

std::optional<PrefsValues> PrefsFormat::Decode(std::string_view text, std::string& problem) {
    return Decode(text, problem, [](const DroppedValue&) {});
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
