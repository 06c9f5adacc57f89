#include "RulesRequest.h"

#include <new>
#include <string>

#include <nlohmann/json.hpp>

#include "RequestError.h"
#include "RequestFields.h"
#include "RequestJson.h"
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

/// The op is quoted only when short, so a long one cannot blow up the answer.
std::string UnknownOpText(const std::string& op) {
    constexpr size_t kQuoted = 32;
    return op.size() > kQuoted ? "unknown op" : "unknown op \"" + op + "\"";
}

json AnswerObject(std::string_view line) {
    if (IsBlank(line)) {
        throw RequestError("empty line");
    }
    const json request = RequestJson::Parse(line);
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
