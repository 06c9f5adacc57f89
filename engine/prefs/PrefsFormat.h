// The preferences file's JSON form, and the values it can hold.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One stored value; it keeps its type, in memory and in the file.
using PrefsValue = std::variant<int, float, std::string>;
/// Every stored value by key, in key order so that the file's text is stable.
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

/// The file is one JSON object with a section per type:
///
///     {"ints": {"coins": 42}, "floats": {"volume": 0.8}, "strings": {"name": "Ada"}}
///
/// The section gives the type back on reading, so an int stays an int even though JSON
/// has only numbers. Floats are written with the shortest digits that read back as the
/// same bits. A key is in one section at most; a missing section is empty.
class PrefsFormat {
  public:
    /// The file's text for the values. Every value must be storable (see WhyNotStorable).
    static std::string Encode(const PrefsValues& values);

    /// Told why each value the text holds is left out, e.g. "\"coins\" in \"ints\" is not
    /// a 32-bit integer".
    using DroppedValue = std::function<void(const std::string& why)>;

    /// The values of a file's text; std::nullopt when the text is damaged as a whole (not
    /// JSON, truncated, a number JSON cannot hold, not an object, a section that is not an
    /// object), with what is wrong in problem. A value its section cannot hold (an int out of
    /// range, a string among ints, a key already read), or an unknown section, is left out
    /// and told to onDropped; the rest is kept. Never throws.
    static std::optional<PrefsValues> Decode(std::string_view text, std::string& problem,
                                             const DroppedValue& onDropped);
    /// The same, for a caller that needs no account of what was left out.
    static std::optional<PrefsValues> Decode(std::string_view text, std::string& problem);

    /// Why the pair could not be written and read back unchanged (a key or string that is
    /// not UTF-8, a float that is not finite), or an empty text when it can.
    static std::string_view WhyNotStorable(std::string_view key, const PrefsValue& value);
};

}  // namespace engine
