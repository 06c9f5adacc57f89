#include "RulesRequest.h"

#include <new>
#include <string>

#include <nlohmann/json.hpp>

#include "RequestError.h"
#include "RequestFields.h"
#include "RulesLimits.h"
#include "RulesOperations.h"

namespace {

using nlohmann::json;

/// Strings in answers come from validated input; replacing bad bytes only keeps dump() from
/// throwing should one slip through.
std::string Dump(const json& answer) {
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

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

json Parse(std::string_view line) {
    size_t values = 0;
    const std::string side = std::to_string(RulesLimits::boardSide);
    // Counting while parsing stops a huge document before all of it is built.
    const json::parser_callback_t count = [&values, &side](int, json::parse_event_t event, json&) {
        const bool opensValue = event == json::parse_event_t::value ||
                                event == json::parse_event_t::array_start ||
                                event == json::parse_event_t::object_start;
        if (opensValue && ++values > RulesLimits::jsonValues) {
            throw RequestError("request holds more than " +
                               std::to_string(RulesLimits::jsonValues) +
                               " JSON values; boards are at most " + side + " x " + side);
        }
        return true;
    };
    try {
        return json::parse(line, count);
    } catch (const json::parse_error& error) {
        throw RequestError(ParseErrorText(error));
    } catch (const json::out_of_range&) {
        throw RequestError("bad JSON: a number is out of range");
    }
}

/// The op is quoted only when short, so a long one cannot blow up the answer.
std::string UnknownOpText(const std::string& op) {
    constexpr size_t kQuoted = 32;
    return op.size() > kQuoted ? "unknown op" : "unknown op \"" + op + "\"";
}

json AnswerObject(std::string_view line) {
    if (IsBlank(line)) {
        throw RequestError("empty line");
    }
    const json request = Parse(line);
    if (!request.is_object()) {
        throw RequestError("request is not a JSON object");
    }
    const RequestFields fields(request);
    const std::string& op = fields.String("op");
    const RulesOperation operation = FindRulesOperation(op);
    if (operation == nullptr) {
        throw RequestError(UnknownOpText(op));
    }
    return operation(fields);
}

}  // namespace

std::string RulesRequest::Answer(std::string_view line) {
    try {
        return Dump(AnswerObject(line));
    } catch (const RequestError& error) {
        return Error(error.what());
    } catch (const std::bad_alloc&) {
        return Error("out of memory while answering the request");
    } catch (const std::exception& error) {
        return Error(std::string("internal error: ") + error.what());
    }
}

std::string RulesRequest::Error(const std::string& what) {
    return Dump({{"error", what}});
}
