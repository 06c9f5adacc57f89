/*
 * Turns an int array into a typed byte block and that into Base64 text, and back. Decode checks
 * from the outside in, first the text, then the length, then the type byte, and reads elements
 * only when all three hold, so it never returns part of an array.
 */
#include "settings/IntArrayEncoding.h"

#include <optional>

#include "engine/log/Log.h"
#include "settings/Base64.h"

namespace {

constexpr uint8_t kInt32TypeCode = 1;
constexpr size_t kElementSize = 4;

void AppendLittleEndian(std::vector<uint8_t>& bytes, int32_t value) {
    // Shifts work on the unsigned bits, so negative values keep their pattern: -2 is stored as FE
    // FF FF FF.
    const auto bits = static_cast<uint32_t>(value);
    for (size_t k = 0; k < kElementSize; ++k) {
        bytes.push_back(static_cast<uint8_t>(bits >> (8 * k)));
    }
}

int32_t ReadLittleEndian(std::span<const uint8_t> element) {
    uint32_t bits = 0;
    for (size_t k = 0; k < kElementSize; ++k) {
        // Widened before the shift: a plain byte would be promoted to a signed int, and a high
        // byte of 0x80 or more would run into its sign bit.
        bits |= uint32_t{element[k]} << (8 * k);
    }
    return static_cast<int32_t>(bits);
}

void ReportCorrupt(std::string_view key) {
    engine::Log::Error("Corrupt preference file for " + std::string(key));
}

}  // namespace

std::string IntArrayEncoding::Encode(std::span<const int32_t> values) {
    // The braces make a list of one byte holding the type code; parentheses would take the code as
    // a size.
    std::vector<uint8_t> bytes{kInt32TypeCode};
    bytes.reserve(1 + kElementSize * values.size());
    for (int32_t value : values) {
        AppendLittleEndian(bytes, value);
    }
    return Base64::Encode(bytes);
}

std::vector<int32_t> IntArrayEncoding::Decode(std::string_view text, std::string_view key) {
    // Text that is not Base64 at all is damage too; it is reported like a bad length.
    const std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text);
    // The empty test must precede size() - 1, which would wrap around at 0. A 9-byte block holds
    // two elements, and a block of the type byte alone is a valid empty array.
    if (!bytes || bytes->empty() || (bytes->size() - 1) % kElementSize != 0) {
        ReportCorrupt(key);
        return {};
    }
    if ((*bytes)[0] != kInt32TypeCode) {
        engine::Log::Error(std::string(key) + " is not a int32_t array");
        return {};
    }
    const std::span<const uint8_t> elements = std::span(*bytes).subspan(1);
    std::vector<int32_t> values;
    values.reserve(elements.size() / kElementSize);
    for (size_t at = 0; at < elements.size(); at += kElementSize) {
        values.push_back(ReadLittleEndian(elements.subspan(at, kElementSize)));
    }
    return values;
}
