// Building option bags from pairs and reading them back.
#include "flow/GeneralOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "TestStates.h"

namespace flow_test {
namespace {

TEST(GeneralOptionsTest, CreateStoresEachKeyWithTheValueAfterIt) {
    const std::string scene = "Home";
    // Eight items make four entries, taken in turn as key and value. A key may be a literal or a
    // std::string, as the third pair shows.
    GeneralOptions options =
        GeneralOptions::Create("difficultLevel", Light::Amber, "isSavedGame", true,
                               std::string("previousScene"), scene, "title", "Pairline");
    EXPECT_EQ(options.size(), 4u);
    EXPECT_EQ(options.Get<Light>("difficultLevel"), Light::Amber);
    EXPECT_TRUE(options.Get<bool>("isSavedGame"));
    EXPECT_EQ(options.Get<std::string>("previousScene"), "Home");
    EXPECT_EQ(options.Get<std::string>("title"), "Pairline");  // a literal comes back as text
    // Indexing hands out the stored std::any, so the cast must name the exact type held.
    EXPECT_EQ(std::any_cast<bool>(options["isSavedGame"]), true);
}

TEST(GeneralOptionsTest, CreateWithNoItemsGivesAnEmptyBag) {
    EXPECT_TRUE(GeneralOptions::Create().empty());
}

TEST(GeneralOptionsTest, CreateRejectsItemsThatAreNotKeyValuePairs) {
    struct Case {
        const char* what;
        std::function<GeneralOptions()> create;
        std::string message;
    };
    // The item number in the message counts from zero over keys and values together: in
    // ("gameMode", 1, 2, true) the offending 2 is item 2. A repeated key is refused rather than
    // letting the later value win.
    const Case cases[] = {
        {"odd count", [] { return GeneralOptions::Create("gameMode", 1, "isSavedGame"); },
         "Number of items not even!"},
        {"non-string key", [] { return GeneralOptions::Create("gameMode", 1, 2, true); },
         "GeneralOptions::Create item 2 is a key but not a string"},
        {"repeated key", [] { return GeneralOptions::Create("gameMode", 1, "gameMode", 2); },
         "GeneralOptions::Create key \"gameMode\" repeated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.create();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// The two failures use different exception types, neither derived from the other, so a caller can
// tell an absent key from a wrong type.
TEST(GeneralOptionsTest, GetRejectsAMissingKeyAndAValueOfAnotherType) {
    const GeneralOptions options = GeneralOptions::Create("isSavedGame", true);
    try {
        options.Get<bool>("gameMode");
        ADD_FAILURE() << "missing key accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "GeneralOptions::Get no item \"gameMode\"");
    }
    try {
        // A stored bool is not converted to int: the type asked for has to be the one that was
        // stored.
        options.Get<int>("isSavedGame");
        ADD_FAILURE() << "wrong type accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "GeneralOptions::Get item \"isSavedGame\" holds another type than the one "
                     "asked for");
    }
}

}  // namespace
}  // namespace flow_test
