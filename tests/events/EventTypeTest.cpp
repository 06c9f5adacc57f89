// The dispatcher's keys: their exact names, found back by name, and their comparer.
#include "events/EventType.h"

#include <gtest/gtest.h>

#include <string>

#include "events/EventTypeComparer.h"

namespace {

using Vorp::EventType;

// Scenes name the members in text, so each value must carry exactly this name.
const char* const kNames[] = {
    "NONE",
    "ON_LANGUAGE_CHANGED",
    "GDPR_CHANGED",
    "MOPUB_INITIALIZED",
    "INCENTIVIZED_AVAILABILITY_CHANGED",
    "INCENTIVIZED_EXPIRED",
    "INCENTIVIZED_SHOW",
    "INCENTIVIZED_RESULT_COMPLETE",
    "ADS_AUDIO_START",
    "ADS_AUDIO_FINISHED",
    "PURCHASE_START",
    "PURCHASE_SUCCESS",
    "PURCHASE_FINISH",
    "SEARCH_CHANGE",
    "SHUFFE_CHANGE",
    "TIME_CHANGE",
};

// Walks the values 0 to 15 in both directions, so inserting or reordering a member breaks the
// match between its number and its name.
TEST(EventType, EachValueHasItsNameAndIsFoundByIt) {
    for (int value = 0; value < 16; ++value) {
        const auto type = static_cast<EventType>(value);
        EXPECT_EQ(Vorp::ToString(type), kNames[value]);
        EXPECT_EQ(Vorp::EventTypeFromName(kNames[value]), type) << kNames[value];
    }
    // The first value past the named ones prints as its number instead of failing.
    EXPECT_EQ(Vorp::ToString(static_cast<EventType>(16)), "16");
}

TEST(EventType, NameLookupIsExactAndCaseSensitive) {
    // The list covers wrong case, swapped letters, a trailing space and an empty name.
    // SHUFFLE_CHANGE fails because the member is spelt SHUFFE_CHANGE, and "15" because a number is
    // not taken for a name, even though 15 is the value of TIME_CHANGE.
    for (const char* name : {"time_change", "Time_Change", "TIME_CHNAGE", "TIME_CHANGE ", "",
                             "SHUFFLE_CHANGE", "15"}) {
        EXPECT_FALSE(Vorp::EventTypeFromName(name).has_value()) << '"' << name << '"';
    }
}

TEST(EventTypeComparer, ComparesValuesAndHashesToTheIntegerValue) {
    const Vorp::EventTypeComparer comparer;
    EXPECT_TRUE(comparer.Equals(EventType::SEARCH_CHANGE, EventType::SEARCH_CHANGE));
    EXPECT_FALSE(comparer.Equals(EventType::SEARCH_CHANGE, EventType::SHUFFE_CHANGE));
    EXPECT_EQ(comparer.GetHashCode(EventType::NONE), 0);
    // The hash is the value itself: SHUFFE_CHANGE stands at position 14, counted from NONE at 0.
    EXPECT_EQ(comparer.GetHashCode(EventType::SHUFFE_CHANGE), 14);
}

}  // namespace
