/*
 * Pins the stored text of an int array: a type byte of 1, then four little-endian bytes per
 * element, all in Base64. One table is run through both encoding and decoding. The other goes
 * through decoding alone, where damage must give an empty array and a logged error that names the
 * key passed in.
 */
#include "settings/IntArrayEncoding.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// The expected texts were computed independently, e.g. for [1, -2]:
//   python3 -c "import base64,struct; print(base64.b64encode(b'\x01'+struct.pack('<2i',1,-2)))"
struct Case {
    std::vector<int32_t> values;
    std::string text;
};
// The last row holds both int32 limits. The lowest is written as a subtraction because 2147483648
// does not fit an int.
const Case kCases[] = {
    {{}, "AQ=="},
    {{1, -2}, "AQEAAAD+////"},
    {{0, 2147483647, -2147483647 - 1}, "AQAAAAD///9/AAAAgA=="},
};

TEST(IntArrayEncodingTest, StoresTheTypeByteAndLittleEndianElements) {
    for (const Case& c : kCases) {
        EXPECT_EQ(IntArrayEncoding::Encode(c.values), c.text);
        LogCapture log;
        EXPECT_EQ(IntArrayEncoding::Decode(c.text, "MATRIX0"), c.values) << c.text;
        // Damage gives an empty array too, so only the empty log shows that "AQ==" was accepted.
        EXPECT_TRUE(log.Entries().empty()) << c.text;
    }
}

TEST(IntArrayEncodingTest, DamageGivesAnEmptyArrayAndAnErrorNamingTheKey) {
    struct Damage {
        std::string text;
        std::string error;
    };
    const Damage damages[] = {
        {"AAAAAAAA", "Corrupt preference file for MATRIX1"},  // 6 bytes: 5 after the type
        {"", "Corrupt preference file for MATRIX1"},          // no type byte
        {"not base64!", "Corrupt preference file for MATRIX1"},
        {"AgUAAAA=", "MATRIX1 is not a int32_t array"},  // type 2, one element of 5
    };
    for (const Damage& damage : damages) {
        LogCapture log;
        EXPECT_TRUE(IntArrayEncoding::Decode(damage.text, "MATRIX1").empty()) << damage.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, damage.error)) << damage.text;
    }
}

}  // namespace
