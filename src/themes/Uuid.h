// Random identifiers in the standard textual form of a version-4 UUID.
#pragma once

#include <string>

class Uuid {
  public:
    /// 36 characters, lower-case hexadecimal in groups of 8, 4, 4, 4 and 12 joined by "-",
    /// drawn from engine::Random so a seeded run repeats them.
    static std::string NewVersion4();
};
