// A random 128-bit identifier.
#pragma once

#include <cstdint>

namespace Zarn::Extensions {

/// Two 64-bit halves drawn at random; equal ids are the same id.
struct UniqueId {
    uint64_t high = 0;
    uint64_t low = 0;

    friend bool operator==(UniqueId a, UniqueId b) = default;
};

}  // namespace Zarn::Extensions
