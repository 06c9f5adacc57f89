/*
 * Fetches typed fields of a request and throws RequestError, with the field's name, when one is
 * missing or of the wrong type. The typed getters all go through Value. Int and CellAt narrow
 * their numbers with Int64Of and then Int32Of, so a number that does not fit is refused, not cut
 * off.
 */
#include "RequestFields.h"

#include <limits>
#include <string>

#include "RequestError.h"

namespace {

std::string Quoted(const char* name) {
    return std::string("\"") + name + "\"";
}

std::optional<int32_t> Int32Of(const nlohmann::json& value) {
    const std::optional<int64_t> wide = RequestFields::Int64Of(value);
    if (!wide || *wide < std::numeric_limits<int32_t>::min() ||
        *wide > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*wide);
}

}  // namespace

const nlohmann::json& RequestFields::Value(const char* name) const {
    // find() also gives end() when the request is not a JSON object, so that is answered as a
    // missing field too.
    const auto field = request.find(name);
    if (field == request.end()) {
        throw RequestError("missing field " + Quoted(name));
    }
    return *field;
}

const std::string& RequestFields::String(const char* name) const {
    const nlohmann::json& value = Value(name);
    if (!value.is_string()) {
        throw RequestError("field " + Quoted(name) + " must be a string");
    }
    return value.get_ref<const std::string&>();
}

int32_t RequestFields::Int(const char* name) const {
    const nlohmann::json& value = Value(name);
    // 3.0 is parsed as floating point and fails here; 2147483648 passes and fails the range check
    // below, with its own message.
    if (!value.is_number_integer()) {
        throw RequestError("field " + Quoted(name) + " must be an integer");
    }
    const std::optional<int32_t> number = Int32Of(value);
    if (!number) {
        throw RequestError("field " + Quoted(name) + " value " + value.dump() +
                           " is outside the 32-bit integer range");
    }
    return *number;
}

uint64_t RequestFields::Seed(const char* name) const {
    const nlohmann::json& value = Value(name);
    // Integers beyond 64 bits are parsed as floating point, so they fail here too.
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>();
    }
    // Negative numbers get here. The cast keeps their 64 bits, so -1 gives the seed
    // 18446744073709551615.
    if (value.is_number_integer()) {
        return static_cast<uint64_t>(value.get<int64_t>());
    }
    throw RequestError("field " + Quoted(name) + " must be a 64-bit integer");
}

Cell RequestFields::CellAt(const char* name) const {
    const nlohmann::json& value = Value(name);
    if (value.is_array() && value.size() == 2) {
        const std::optional<int32_t> row = Int32Of(value[0]);
        const std::optional<int32_t> col = Int32Of(value[1]);
        // Only the type and the 32-bit range are checked: [-1, 5] passes, and it takes
        // CellJson::CheckInside to refuse a cell off the board.
        if (row && col) {
            return Cell(*row, *col);
        }
    }
    throw RequestError("field " + Quoted(name) + " must be a cell [row, col] of 32-bit integers");
}

std::optional<int64_t> RequestFields::Int64Of(const nlohmann::json& value) {
    // Pointer access skips the converting get<>(), which shows in the profile of big boards.
    if (const auto* number = value.get_ptr<const nlohmann::json::number_unsigned_t*>()) {
        // The unsigned case has to come before the signed one below, whose pointer type also
        // matches unsigned values: 2^63 would come out of it as a negative number instead of
        // nothing.
        if (*number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<int64_t>(*number);
    }
    if (const auto* number = value.get_ptr<const nlohmann::json::number_integer_t*>()) {
        return *number;
    }
    return std::nullopt;
}
