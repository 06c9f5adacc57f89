/*
 * Checks the text form of generated ids, that they differ within a run, and that the engine's
 * random source determines them.
 */
#include "themes/Uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/random/Random.h"

namespace {

TEST(UuidTest, HasTheVersion4TextForm) {
    // Version nibble 4; variant 10xx, so the 17th digit is one of 8, 9, a, b.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    // A set drops duplicates, so its final size of 200 proves that all ids differ.
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = Uuid::NewVersion4();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

// Seeding again with the same number restarts the sequence, so the next id must equal the first.
TEST(UuidTest, ASeededRunRepeatsItsIds) {
    engine::Random::Seed(7);
    const std::string first = Uuid::NewVersion4();
    engine::Random::Seed(7);
    EXPECT_EQ(Uuid::NewVersion4(), first);
}

}  // namespace
