#include "RequestJson.h"

#include <cstddef>
#include <string>

#include "RequestError.h"
#include "RulesLimits.h"

namespace {

using nlohmann::json;

/// "bad JSON at byte N: reason", without the parser's prefix and its echo of the input.
std::string ParseErrorText(const json::parse_error& error) {
    const std::string what = error.what();
    std::string text = "bad JSON at byte " + std::to_string(error.byte);
    const size_t column = what.find("column ");
    const size_t reason = column == std::string::npos ? column : what.find(": ", column);
    if (reason != std::string::npos) {
        text += what.substr(reason, what.find("; last read", reason) - reason);
    }
    return text;
}

/// Reads the document without building it: counts its values and says what is wrong with
/// it. The parser's own counting hook is no help here: after every object it scans the
/// whole of the object's parent, which makes a long array of objects quadratic.
class ValueCounter final : public json::json_sax_t {
  public:
    bool null() override { return Count(); }
    bool boolean(bool) override { return Count(); }
    bool number_integer(json::number_integer_t) override { return Count(); }
    bool number_unsigned(json::number_unsigned_t) override { return Count(); }
    bool number_float(json::number_float_t, const json::string_t&) override { return Count(); }
    bool string(json::string_t&) override { return Count(); }
    bool binary(json::binary_t&) override { return Count(); }
    bool start_object(std::size_t) override { return Count(); }
    bool key(json::string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return Count(); }
    bool end_array() override { return true; }

    bool parse_error(std::size_t, const std::string&, const json::exception& error) override {
        if (const auto* syntax = dynamic_cast<const json::parse_error*>(&error)) {
            throw RequestError(ParseErrorText(*syntax));
        }
        // The parser's only other fault: a number beyond the range of a double.
        throw RequestError("bad JSON: a number is out of range");
    }

  private:
    bool Count() {
        if (++values > RulesLimits::jsonValues) {
            const std::string side = std::to_string(RulesLimits::boardSide);
            throw RequestError("request holds more than " +
                               std::to_string(RulesLimits::jsonValues) +
                               " JSON values; boards are at most " + side + " x " + side);
        }
        return true;
    }

    size_t values = 0;
};

}  // namespace

nlohmann::json RequestJson::Parse(std::string_view line) {
    ValueCounter counter;
    json::sax_parse(line, &counter);
    // Known to be good JSON of a bounded size, so building it cannot fail.
    return json::parse(line);
}
