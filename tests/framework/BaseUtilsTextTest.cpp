// Digits, file names, colour names and camel case.
#include "framework/BaseUtilsText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace BaseUtils = Zarn::Core::BaseUtils;

// Runs the BaseUtils text helpers over small tables of inputs and exact outputs. Most tests walk
// their rows with EXPECT, so a wrong row does not hide the ones after it, and stream the input
// into the failure message to tell which row it was. The tests share no state and need no order.
// Edge rows such as zero, a leading dot or an empty text fix results that callers could otherwise
// only guess.
TEST(BaseUtilsText, NumbersInGivesTheDigitsMostSignificantFirst) {
    struct Case {
        int value;
        std::vector<int> digits;
    };
    // An inner zero keeps its place, as 1203 gives 1, 2, 0, 3, but the value 0 itself and negative
    // values give no digits. 2147483647 is the largest 32-bit int, so its ten digits show that the
    // split does not overflow.
    const Case cases[] = {
        {1203, {1, 2, 0, 3}},
        {7, {7}},
        {10, {1, 0}},
        {0, {}},
        {-45, {}},
        {2147483647, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseUtils::NumbersIn(c.value), c.digits) << c.value;
    }
}

TEST(BaseUtilsText, FileNameLosesFolderAndLastExtensionOnly) {
    struct Case {
        const char* path;
        const char* name;
    };
    // The folder goes first and then the text from the last dot on, so "archive.tar.gz" loses only
    // ".gz". Where the last dot is the first character of the name, as in ".hidden", nothing is
    // left.
    const Case cases[] = {
        {"a/b/sheet.png", "sheet"},
        {"archive.tar.gz", "archive.tar"},
        {"name", "name"},
        {".hidden", ""},
        {"a/b/", ""},
        {"a/b.", "b"},
        // A dot in a folder is not the file's extension.
        {"v1.2/readme", "readme"},
        {"lang.v2/common/sheet.png", "sheet"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseUtils::GetFilenameWithoutExtension(c.path), c.name) << c.path;
    }
}

TEST(BaseUtilsText, DirnameIsTheTextBeforeTheLastSlash) {
    struct Case {
        const char* path;
        const char* dirname;
    };
    // Without a slash the whole text comes back, not an empty one: "abc" stays "abc". "/root" has
    // its last slash at the very start, so the text before it is empty.
    const Case cases[] = {
        {"a/b/c", "a/b"}, {"abc", "abc"}, {"/root", ""}, {"a/b/", "a/b"}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseUtils::GetDirname(c.path), c.dirname) << c.path;
    }
}

TEST(BaseUtilsText, DamageColourNamesExactColoursAndCallsTheRestBlue) {
    struct Case {
        engine::Color color;
        const char* name;
    };
    // All four channels have to match: 0.92 in place of 0.92156863 already turns yellow into
    // "blue". A result of "blue" therefore does not prove that the colour was blue.
    const Case cases[] = {
        {{0.0f, 0.0f, 1.0f, 1.0f}, "blue"},
        {{1.0f, 0.92156863f, 0.015686275f, 1.0f}, "yellow"},
        {{0.0f, 1.0f, 0.0f, 1.0f}, "green"},
        {{1.0f, 0.0f, 0.0f, 1.0f}, "red"},
        {{1.0f, 0.0f, 1.0f, 1.0f}, "magenta"},
        {{1.0f, 0.0f, 0.0f, 0.5f}, "blue"},  // alpha counts
        {{1.0f, 0.92f, 0.015686275f, 1.0f}, "blue"},
        {{1.0f, 1.0f, 1.0f, 1.0f}, "blue"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseUtils::GetDamageColorName(c.color), c.name)
            << c.color.r << ' ' << c.color.g << ' ' << c.color.b << ' ' << c.color.a;
    }
}

TEST(BaseUtilsText, PascalToCamelLowersOnlyTheFirstCharacter) {
    EXPECT_EQ(BaseUtils::PascalToCamel("PlayerName"), "playerName");
    EXPECT_EQ(BaseUtils::PascalToCamel("HP"), "hP");
    EXPECT_EQ(BaseUtils::PascalToCamel("x"), "x");
    EXPECT_EQ(BaseUtils::PascalToCamel("9Lives"), "9Lives");
    // The first character here takes two bytes, C3 89, and neither is an ASCII letter. Changing
    // one byte alone would break the character, so the text has to come back untouched.
    EXPECT_EQ(BaseUtils::PascalToCamel("\xC3\x89t\xC3\xA9"),
              "\xC3\x89t\xC3\xA9");  // UTF-8 kept whole
    // No text and an empty text differ: the first passes through as no text, the second has no
    // first character to lower and throws.
    EXPECT_EQ(BaseUtils::PascalToCamel(std::nullopt), std::nullopt);
    EXPECT_THROW(BaseUtils::PascalToCamel(""), std::invalid_argument);
}

}  // namespace
