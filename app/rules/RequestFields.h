// Typed access to the fields of one request object, with the error text for each fault.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "board/Cell.h"

/// Reads named fields of a request; a missing or mistyped field throws RequestError.
class RequestFields {
  public:
    /// Borrows the request object for the lifetime of the view.
    explicit RequestFields(const nlohmann::json& request) : request(request) {}
    RequestFields(nlohmann::json&&) = delete;

    /// True when the request has the field, whatever its value.
    bool Has(const char* name) const { return request.contains(name); }
    /// The field's value, whatever its type.
    const nlohmann::json& Value(const char* name) const;
    /// A JSON string.
    const std::string& String(const char* name) const;
    /// A JSON integer in the 32-bit signed range.
    int32_t Int(const char* name) const;
    /// Any JSON integer of 64 bits, signed or unsigned, taken as its two's-complement bits.
    uint64_t Seed(const char* name) const;
    /// A [row, col] array of two 32-bit integers.
    Cell CellAt(const char* name) const;

    /// A JSON integer as int64, or nothing when it is no integer or does not fit.
    static std::optional<int64_t> Int64Of(const nlohmann::json& value);

  private:
    const nlohmann::json& request;
};
