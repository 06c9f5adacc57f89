// Animation parameter hashes: the standard CRC-32 of the name, signed.
#include "engine/animation/ParameterHash.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ParameterHash, IsTheZipCrc32OfTheNameReadSigned) {
    struct Case {
        const char* name;
        uint32_t crc;  // from the CRC-32 check tables
    };
    for (const Case c :
         {Case{"", 0x00000000u}, Case{"a", 0xE8B7BE43u}, Case{"123456789", 0xCBF43926u},
          Case{"The quick brown fox jumps over the lazy dog", 0x414FA339u}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::ParameterHash(c.name), static_cast<int32_t>(c.crc));
    }
    // Usable where a constant is needed.
    static_assert(engine::ParameterHash("123456789") == static_cast<int32_t>(0xCBF43926u));
    EXPECT_NE(engine::ParameterHash("Speed"), engine::ParameterHash("speed"));
}

}  // namespace
