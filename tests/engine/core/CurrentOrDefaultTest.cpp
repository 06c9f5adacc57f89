// The current instance of a service: the one set, or a fallback made only when needed.
#include "engine/core/CurrentOrDefault.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The virtual destructor also makes the type polymorphic, which the dynamic_cast in the test
// needs.
struct Service {
    virtual ~Service() = default;
};

struct CountedFallback : Service {
    CountedFallback() { ++built; }
    static inline int built = 0;
};

TEST(CurrentOrDefault, AnswersWithTheOneSetAndBuildsTheFallbackOnlyWhenNoneIsAndOnlyOnce) {
    CurrentOrDefault<Service, CountedFallback> current;
    Service booted;
    Service replacement;
    // Set hands back the instance it replaces, or null when there was none.
    EXPECT_EQ(current.Set(&booted), nullptr);
    EXPECT_EQ(&current.Get(), &booted);
    EXPECT_EQ(current.Set(&replacement), &booted);
    EXPECT_EQ(&current.Get(), &replacement);
    EXPECT_EQ(CountedFallback::built, 0) << "a process that sets its own must never build it";

    // Setting null brings the fallback into play. It is built on the next Get and kept, so the
    // second Get returns the same address and the count stays at 1.
    EXPECT_EQ(current.Set(nullptr), &replacement);
    Service& fallback = current.Get();
    EXPECT_NE(dynamic_cast<CountedFallback*>(&fallback), nullptr);
    EXPECT_EQ(&current.Get(), &fallback);
    EXPECT_EQ(CountedFallback::built, 1);
}

}  // namespace
}  // namespace engine
