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

    /// A value the text holds but Decode leaves out, as views into the decoder's own text:
    /// valid only during the call that is told of it.
    struct DroppedValue {
        std::string_view key;      ///< empty for a whole section
        std::string_view section;  ///< the section's name
        std::string_view problem;  ///< e.g. "is not a 32-bit integer"

        /// E.g. "\"coins\" in \"ints\" is not a 32-bit integer", "section \"bools\" is
        /// unknown".
        std::string Describe() const;
    };
    /// Told of each value left out, as it is met.
    using DroppedValueSink = std::function<void(const DroppedValue&)>;

    /// The values of a file's text; std::nullopt when the text is damaged as a whole (not
    /// JSON, truncated, a number JSON cannot hold, not an object, a section that is not an
    /// object), with what is wrong in problem. A value its section cannot hold (an int out of
    /// range, a string among ints, a key already read), or an unknown section, is left out
    /// and told to onDropped; the rest is kept. Never throws.
    static std::optional<PrefsValues> Decode(std::string_view text, std::string& problem,
                                             const DroppedValueSink& onDropped);
    /// The same, for a caller that needs no account of what was left out.
    static std::optional<PrefsValues> Decode(std::string_view text, std::string& problem);

    /// Why the pair could not be written and read back unchanged (a key or string that is
    /// not UTF-8, a float that is not finite), or an empty text when it can.
    static std::string_view WhyNotStorable(std::string_view key, const PrefsValue& value);
};

}  // namespace engine
