// The sorted list: insertion with its tie rules, the list operations, text and consistency.
#include "events/PriorityList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ordered by priority, told apart by id: the ids show where ties went.
struct Entry {
    int priority;
    int id;

    // The sign of the difference gives the order, which holds as long as the subtraction stays
    // within int, as it does for the small priorities used here.
    int CompareTo(const Entry& other) const { return priority - other.priority; }
    bool Equals(const Entry& other) const { return id == other.id; }
    std::string ToString() const { return std::to_string(priority) + "#" + std::to_string(id); }
};

// Entries get ids 1, 2, 3... in the order added.
PriorityList<Entry> Built(const std::vector<int>& priorities) {
    PriorityList<Entry> list;
    int id = 0;
    for (const int priority : priorities) {
        list.Add({priority, ++id});
    }
    return list;
}

std::vector<int> Ids(const PriorityList<Entry>& list) {
    std::vector<int> ids;
    for (const Entry& entry : list) {
        ids.push_back(entry.id);
    }
    return ids;
}

TEST(PriorityList, AddKeepsAscendingOrderWithItsTieRules) {
    struct Case {
        const char* what;
        std::vector<int> priorities;  // added in this order
        std::vector<int> ids;         // resulting order
    };
    // The tie with the first element is decided before the tie with the last: in {0, 0, 0} entry 1
    // is both first and last, and entry 2 still lands in front of it. In {1, 5, 5, 5, 9, 5}
    // entries 3 and 4 go behind because each equals the last element at that moment; once 9 is
    // last, entry 6 meets an interior run and goes in front of it, giving 1 6 2 3 4 5.
    const Case cases[] = {
        {"unordered", {5, 1, 3}, {2, 3, 1}},
        {"all equal: newest first", {0, 0, 0}, {3, 2, 1}},
        {"equal to the first goes in front", {1, 5, 9, 1}, {4, 1, 2, 3}},
        {"equal to the last of two goes behind", {1, 5, 5}, {1, 2, 3}},
        {"equal to the last of three goes behind", {1, 5, 9, 9}, {1, 2, 3, 4}},
        {"equal to an interior one goes in front", {1, 5, 9, 5}, {1, 4, 2, 3}},
        {"in front of a run of equal interiors", {1, 5, 5, 5, 9, 5}, {1, 6, 2, 3, 4, 5}},
        {"between two", {1, 9, 5}, {1, 3, 2}},
        {"negative priorities", {0, -3, 4, -7}, {4, 2, 1, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(Built(c.priorities)), c.ids) << c.what;
    }
}

TEST(PriorityList, StaysConsistentOverManyInsertions) {
    PriorityList<Entry> list;
    unsigned state = 12345;
    for (int id = 0; id < 500; ++id) {
        // Unsigned arithmetic wraps instead of overflowing, and the fixed seed gives the same
        // sequence on each run, so a failure can be repeated.
        state = state * 1103515245u + 12345u;
        // The shift leaves at most 65535, which fits an int. With a 32-bit unsigned, the first
        // state is 3554416254, shifted to 54236, giving priority 36. Spreading 500 entries over 50
        // priorities forces many ties.
        list.Add({static_cast<int>(state >> 16) % 50, id});
        ASSERT_TRUE(list.CheckConsistent()) << "after " << id + 1 << " insertions";
    }
    EXPECT_EQ(list.Count(), 500u);
}

TEST(PriorityList, CheckConsistentFindsAnElementGreaterThanItsSuccessor) {
    // Priorities read through a pointer, so they can change after insertion.
    struct Movable {
        const int* priority;
        int CompareTo(const Movable& other) const { return *priority - *other.priority; }
        bool Equals(const Movable& other) const { return priority == other.priority; }
        std::string ToString() const { return std::to_string(*priority); }
    };
    int priorities[] = {1, 2, 3};
    PriorityList<Movable> list;
    // The loop variable must be a reference: its address is stored in the list, so it has to be
    // that of the array element and not of a copy that ends with the iteration.
    for (const int& priority : priorities) {
        list.Add({&priority});
    }
    ASSERT_TRUE(list.CheckConsistent());
    priorities[2] = 0;  // now the last is below its predecessor
    EXPECT_FALSE(list.CheckConsistent());
    // Restoring the last value leaves the first pair as the sole break in 5, 2, 3, so the two
    // checks cover both ends of the scan.
    priorities[2] = 3;
    priorities[0] = 5;  // now the first is above its successor
    EXPECT_FALSE(list.CheckConsistent());
}

TEST(PriorityList, RemovalUsesEqualityAndKeepsTheOrder) {
    PriorityList<Entry> list = Built({3, 1, 4, 1, 5});  // order: 4 2 1 3 5 by id
    ASSERT_EQ(Ids(list), (std::vector<int>{4, 2, 1, 3, 5}));

    EXPECT_TRUE(list.Remove({99, 1}));  // equality ignores the priority
    // Id 1 is already gone, so the same id finds nothing a second time, even with its real
    // priority.
    EXPECT_FALSE(list.Remove({3, 1}));
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 2, 3, 5}));

    list.RemoveAt(1);
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 3, 5}));

    EXPECT_EQ(list.RemoveAll([](const Entry& e) { return e.priority >= 4; }), 2u);
    EXPECT_EQ(Ids(list), (std::vector<int>{4}));

    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

TEST(PriorityList, LooksUpByEqualityAndPredicate) {
    const PriorityList<Entry> list = Built({2, 7, 2, 9});  // order: 3 1 2 4 by id
    const auto odd = [](const Entry& e) { return e.priority % 2 == 1; };
    const auto none = [](const Entry& e) { return e.priority > 100; };

    // Entry 4 has priority 9, yet {0, 4} matches it by id, while {2, 5} fails although priority 2
    // is present twice.
    EXPECT_TRUE(list.Contains({0, 4}));
    EXPECT_FALSE(list.Contains({2, 5}));
    EXPECT_TRUE(list.Exists(odd));
    EXPECT_FALSE(list.Exists(none));
    EXPECT_EQ(list.Find(odd)->id, 2);
    EXPECT_EQ(list.FindLast(odd)->id, 4);
    EXPECT_FALSE(list.Find(none).has_value());
    EXPECT_FALSE(list.FindLast(none).has_value());
    EXPECT_EQ(list[0].id, 3);
    EXPECT_EQ(list[3].id, 4);
}

TEST(PriorityList, CopyIsIndependentOfTheOriginal) {
    PriorityList<Entry> original = Built({1, 2});
    PriorityList<Entry> copy = original.Copy();
    // Each list is changed after the copy, so sharing in either direction would show up in the
    // other's ids.
    copy.Add({0, 9});
    original.RemoveAt(0);
    EXPECT_EQ(Ids(copy), (std::vector<int>{9, 1, 2}));
    EXPECT_EQ(Ids(original), (std::vector<int>{2}));
}

TEST(PriorityList, ToStringGivesEachElementFollowedByASpace) {
    EXPECT_EQ(Built({7, 2}).ToString(), "2#2 7#1 ");
    EXPECT_EQ(Built({}).ToString(), "");
}

}  // namespace
