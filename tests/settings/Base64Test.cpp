#include "settings/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The test vectors of RFC 4648 section 10, plus the two characters that differ between the
// standard and URL alphabets (checked with python3 base64.b64encode).
struct Vector {
    std::string bytes;
    std::string text;
};
const Vector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xfb\xff\xbf", "+/+/"},
};

TEST(Base64Test, EncodesAndDecodesTheReferenceVectors) {
    for (const Vector& vector : kVectors) {
        EXPECT_EQ(Base64::Encode(Bytes(vector.bytes)), vector.text) << vector.text;
        EXPECT_EQ(Base64::Decode(vector.text), Bytes(vector.bytes)) << vector.text;
    }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
    std::vector<uint8_t> all(256);
    for (size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<uint8_t>(i);
    }
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64Test, RejectsTextThatIsNotPaddedStandardBase64) {
    const char* bad[] = {
        "Zg",        // padding left out
        "Zg=",       // length not a multiple of four
        "Z===",      // three padding characters
        "Zg==Zg==",  // padding before the end
        "Zm=v",      // padding inside a quartet
        "Zm9-",      // URL alphabet
        "Zm9 ",      // space
    };
    for (const char* text : bad) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
