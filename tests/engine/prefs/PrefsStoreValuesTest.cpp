// Values by key and type, in memory and through the file.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;
using engine::PrefsValue;

// Checks that a preferences store gives back what was put in, both from memory and after a flush
// and a reopen of the same folder. Most tests push the sample table through a setter helper and
// then through a checker that reads every key as all three types. The fixture gives each test its
// own temporary folder. The tests that go through the file flush first and then build a second
// store on that folder, so what they read there was loaded, not remembered.
struct Sample {
    std::string key;
    PrefsValue value;
};

// Edge values of every type, and keys the file must escape.
const std::vector<Sample> kSamples = {
    {"int.zero", 0},
    {"int.min", INT_MIN},
    {"int.max", INT_MAX},
    {"int.negative", -7},
    {"float.tenth", 0.1f},
    {"float.third", 1.0f / 3.0f},
    {"float.whole", 3.0f},
    {"float.negativeZero", -0.0f},
    {"float.max", FLT_MAX},
    {"float.lowest", -FLT_MAX},
    {"float.smallestNormal", FLT_MIN},
    {"float.subnormal", std::numeric_limits<float>::denorm_min()},
    {"float.wideInteger", 16777215.0f},
    {"string.empty", std::string()},
    {"string.escapes", std::string("quote \" backslash \\ newline \n tab \t")},
    {"string.unicode", std::string("caf\u00e9 \u2615 \u65e5\u672c")},
    {"string.nul", std::string("a\0b", 3)},
    {"ключ \"quoted\"", std::string("unicode key")},
    {"", std::string("empty key")},
};

// Defaults no sample holds, so that a read of the wrong type is told from a stored value.
constexpr int kIntDefault = 12345;
constexpr float kFloatDefault = 12.5f;
const std::string kStringDefault = "default";

// Picks the setter from the type the variant holds. The last branch assumes a string: std::get
// throws if the variant holds anything else, so a new value type needs its own branch here.
void Set(PrefsStore& store, const Sample& sample) {
    if (const int* number = std::get_if<int>(&sample.value)) {
        store.SetInt(sample.key, *number);
    } else if (const float* real = std::get_if<float>(&sample.value)) {
        store.SetFloat(sample.key, *real);
    } else {
        store.SetString(sample.key, std::get<std::string>(sample.value));
    }
}

// The sample reads back exactly (floats bit for bit) as its own type, and as the default as
// the other two.
void ExpectHolds(const PrefsStore& store, const Sample& sample) {
    SCOPED_TRACE("key \"" + sample.key + "\"");
    EXPECT_TRUE(store.HasKey(sample.key));
    const int* number = std::get_if<int>(&sample.value);
    const float* real = std::get_if<float>(&sample.value);
    const std::string* text = std::get_if<std::string>(&sample.value);
    // At most one of the three pointers is non-null. For "int.max", GetInt must give INT_MAX,
    // while GetFloat must give 12.5 and GetString "default".
    EXPECT_EQ(store.GetInt(sample.key, kIntDefault), number ? *number : kIntDefault);
    // Compared as bits because == treats 0.0f and -0.0f as equal, which would hide a lost sign in
    // "float.negativeZero".
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(sample.key, kFloatDefault)),
              std::bit_cast<std::uint32_t>(real ? *real : kFloatDefault));
    EXPECT_EQ(store.GetString(sample.key, kStringDefault), text ? *text : kStringDefault);
}

class PrefsStoreValues : public testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(PrefsStoreValues, EveryTypeReadsBackAsItselfOnly) {
    PrefsStore store(folder.Path());
    for (const Sample& sample : kSamples) {
        Set(store, sample);
    }
    // A second pass, after every key is set, so a sample that overwrote or disturbed another one
    // is noticed.
    for (const Sample& sample : kSamples) {
        ExpectHolds(store, sample);
    }
}

TEST_F(PrefsStoreValues, EveryTypeSurvivesTheFileExactly) {
    {
        // The inner scope ends this store before the folder is opened again.
        PrefsStore store(folder.Path());
        for (const Sample& sample : kSamples) {
            Set(store, sample);
        }
        ASSERT_TRUE(store.Flush());
    }
    // The capture must exist before the store is built, or messages logged while loading would be
    // missed.
    LogCapture log;
    PrefsStore reopened(folder.Path());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    for (const Sample& sample : kSamples) {
        ExpectHolds(reopened, sample);
    }
}

// The copy is a store of its own: its values reach its own file only, and the original's
// file is never written by it.
TEST_F(PrefsStoreValues, ACopyHoldsEveryValueAndReplacesItsOwn) {
    PrefsStore original(folder.Path() / "original");
    for (const Sample& sample : kSamples) {
        Set(original, sample);
    }
    ASSERT_TRUE(original.Flush());
    {
        PrefsStore copy(folder.Path() / "copy");
        // A value the original lacks: it has to vanish, which shows that CopyValuesFrom replaces
        // the contents instead of merging into them.
        copy.SetInt("only.in.copy", 1);
        copy.CopyValuesFrom(original);
        EXPECT_FALSE(copy.HasKey("only.in.copy"));
        // Makes the two files differ in one key, 99 here against 0 in the original.
        copy.SetInt("int.zero", 99);
        ASSERT_TRUE(copy.Flush());
    }
    PrefsStore reopenedCopy(folder.Path() / "copy");
    EXPECT_EQ(reopenedCopy.GetInt("int.zero"), 99);
    for (const Sample& sample : kSamples) {
        // This key was changed to 99 after the copy, so it no longer matches its sample.
        if (sample.key != "int.zero") {
            ExpectHolds(reopenedCopy, sample);
        }
    }
    PrefsStore reopenedOriginal(folder.Path() / "original");
    // The explicit default tells a stored 0 from a missing key, which would read as 12345.
    EXPECT_EQ(reopenedOriginal.GetInt("int.zero", kIntDefault), 0);
}

TEST_F(PrefsStoreValues, MissingKeyReadsTheDefault) {
    PrefsStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("absent"));
    // With no default given, the getters fall back to 0, 0.0f and the empty string.
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_EQ(store.GetInt("absent", -3), -3);
    EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("absent", "none"), "none");
}

TEST_F(PrefsStoreValues, SettingAnotherTypeReplacesTheValue) {
    PrefsStore store(folder.Path());
    store.SetInt("level", 3);
    store.SetString("level", "three");
    ASSERT_TRUE(store.Flush());

    PrefsStore reopened(folder.Path());
    // Getting the default shows that the string took the key over; the integer 3 is not kept
    // beside it.
    EXPECT_EQ(reopened.GetInt("level", kIntDefault), kIntDefault);
    EXPECT_EQ(reopened.GetString("level"), "three");
}

// 0.0 and -0.0 compare equal, yet the second is a change that must reach the file.
TEST_F(PrefsStoreValues, NegativeZeroReplacesZero) {
    PrefsStore store(folder.Path());
    store.SetFloat("offset", 0.0f);
    // Puts 0.0 in the file first, so the second flush has nothing but the change of sign to write.
    ASSERT_TRUE(store.Flush());
    store.SetFloat("offset", -0.0f);
    ASSERT_TRUE(store.Flush());

    PrefsStore reopened(folder.Path());
    // The default is positive, so a missing key fails here as well as a lost sign.
    EXPECT_TRUE(std::signbit(reopened.GetFloat("offset", 1.0f)));
}

TEST_F(PrefsStoreValues, DeletionsReachTheFile) {
    {
        PrefsStore store(folder.Path());
        store.SetInt("coins", 10);
        store.SetFloat("volume", 0.5f);
        store.SetString("name", "Ada");
        ASSERT_TRUE(store.Flush());
        // The key is already in the file by now, so the next flush has to remove it there, not
        // merely leave it out.
        store.DeleteKey("coins");
        // Deleting a key that does not exist must leave the others alone.
        store.DeleteKey("never set");
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_TRUE(store.HasKey("volume"));
        ASSERT_TRUE(store.Flush());
    }
    {
        PrefsStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_EQ(store.GetFloat("volume"), 0.5f);
        EXPECT_EQ(store.GetString("name"), "Ada");
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("volume"));
        ASSERT_TRUE(store.Flush());
    }
    PrefsStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(store.HasKey("name"));
}

// Such values would come back changed or break the file; the old value stays.
TEST_F(PrefsStoreValues, ValuesTheFileCannotHoldAreRefusedWithAWarning) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and get the store
        // as an argument.
        void (*set)(PrefsStore&);
    };
    const Case cases[] = {
        {"NaN", [](PrefsStore& s) { s.SetFloat("kept", std::numeric_limits<float>::quiet_NaN()); }},
        {"infinity",
         [](PrefsStore& s) { s.SetFloat("kept", std::numeric_limits<float>::infinity()); }},
        {"text not UTF-8", [](PrefsStore& s) { s.SetString("kept", "\xff\xfe"); }},
        {"key not UTF-8", [](PrefsStore& s) { s.SetInt("\xc3(", 1); }},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        // A fresh folder for each case, so that "kept" cannot be left over from the case before.
        TempFolder own;
        {
            PrefsStore store(own.Path());
            store.SetInt("kept", 7);
            // Started after the valid SetInt, so the warning looked for below comes from the
            // refused call.
            LogCapture log;
            tried.set(store);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "not stored"));
            // A float or string stored under this key would make GetInt return its default 0, so 7
            // proves that the old value stayed.
            EXPECT_EQ(store.GetInt("kept"), 7);
            // Matters for the last case: 0xC3 opens a two-byte UTF-8 sequence, and "(" cannot
            // continue it.
            EXPECT_FALSE(store.HasKey("\xc3("));
            ASSERT_TRUE(store.Flush());
        }
        LogCapture log;
        PrefsStore reopened(own.Path());
        // A silent reload shows that the refused value left nothing in the file that the loader
        // complains about.
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
        EXPECT_EQ(reopened.GetInt("kept"), 7);
    }
}

}  // namespace
