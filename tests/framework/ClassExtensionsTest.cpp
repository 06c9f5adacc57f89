// The class extensions: name conversions, ids, tag searches, streams, the pretty-printer and
// the vector arithmetic.
#include "framework/ClassExtensions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using Zarn::Extensions::ClassExtensions;

// Exercises ClassExtensions: text conversions, unique ids, tag searches, streams, the JSON layout
// and vector arithmetic. Text conversions go through ExpectConversions, which takes the function
// under test and a table of texts. Tests that need engine objects build their own GameLoop and
// create the objects in its world, so nothing carries over between tests. The empty component here
// only gives the id test a component to ask about beside its game object.
class IdProbe : public engine::Component {};

/// Carries a liveness token as engine objects do, so that two of them can be made one after
/// the other at the same address.
struct WatchedIdHolder {
    // Only the holder owns this token, since Liveness() hands out a weak pointer. Running the
    // destructor therefore expires the weak pointer, even when the memory stays in place and is
    // used again.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::weak_ptr<const bool> Liveness() const { return alive; }
};

struct ExtensionTextCase {
    const char* given;
    const char* expected;
};

/// Checks a text conversion against a table of given and expected texts.
void ExpectConversions(std::string (*convert)(std::string_view),
                       std::initializer_list<ExtensionTextCase> cases) {
    // The trace names the given text of a failing row, and EXPECT lets the remaining rows run.
    for (const ExtensionTextCase& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(convert(c.given), c.expected);
    }
}

TEST(ClassExtensions, CamelCaseBecomesUnderscoresAndBack) {
    // Each capital is lowered and, unless it comes first, gets an underscore before it, so "ABC"
    // falls apart into "a_b_c". A digit adds none: "x1Y" becomes "x1_y".
    ExpectConversions(ClassExtensions::CamelCase2Underscore, {{"MyClassName", "my_class_name"},
                                                              {"ABC", "a_b_c"},
                                                              {"plain", "plain"},
                                                              {"Start", "start"},
                                                              {"", ""},
                                                              {"x1Y", "x1_y"}});
    // The way back is not an exact inverse, because the first character ends up in lower case:
    // "MyClassName" goes to "my_class_name" and returns as "myClassName". After an underscore only
    // the next character is raised and the rest stays as given, so "my_CLASS" gives "myCLASS".
    ExpectConversions(ClassExtensions::UnderscoreToCamel, {{"my_class_name", "myClassName"},
                                                           {"Plain", "plain"},
                                                           {"PlainText", "plainText"},
                                                           {"a_b", "aB"},
                                                           {"my_CLASS", "myCLASS"}});
    // Each of these has an empty part when split at the underscores: the whole text, the start,
    // the end or the middle. An empty part has no first character to change, hence the exception.
    for (const char* empty : {"", "_a", "a_", "a__b"}) {
        SCOPED_TRACE(empty);
        EXPECT_THROW(ClassExtensions::UnderscoreToCamel(empty), std::invalid_argument);
    }
    // This is the well-known CRC-32 check value for these nine digits. It lies above the int32_t
    // range, so the cast turns it into the negative number with the same bits, -873187034.
    EXPECT_EQ(ClassExtensions::ToAnimatorHash("123456789"), static_cast<int32_t>(0xCBF43926u));
}

TEST(ClassExtensions, AnObjectKeepsOneIdAndOthersGetTheirOwn) {
    engine::GameLoop loop;
    engine::GameObject& first = loop.GetWorld().CreateObject("first");
    engine::GameObject& second = loop.GetWorld().CreateObject("second");
    engine::Component& component = first.AddComponent<IdProbe>();
    // A standard string shows that ids are also given to objects the engine knows nothing about.
    const std::string plain = "not an engine object";

    const auto id = ClassExtensions::GetUniqueId(first);
    EXPECT_EQ(ClassExtensions::GetUniqueId(first), id);
    EXPECT_EQ(ClassExtensions::GetUniqueId(plain), ClassExtensions::GetUniqueId(plain));
    const std::vector<Zarn::Extensions::UniqueId> ids = {id, ClassExtensions::GetUniqueId(second),
                                                         ClassExtensions::GetUniqueId(component),
                                                         ClassExtensions::GetUniqueId(plain)};
    // Starting j at i + 1 compares each pair once, six pairs for the four ids, and never an id
    // with itself. The component has to differ from the object that carries it too.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            EXPECT_NE(ids[i], ids[j]) << i << " and " << j;
        }
    }
    engine::GameObject::Destroy(first);  // destroyed but not yet freed: still that object
    EXPECT_EQ(ClassExtensions::GetUniqueId(first), id);
}

TEST(ClassExtensions, AnObjectAtTheAddressOfAFreedOneGetsANewId) {
    // A fixed buffer makes both holders share one address for certain, where an allocator might or
    // might not hand out the same block again. The alignas is needed for building the holder in
    // raw bytes.
    alignas(WatchedIdHolder) unsigned char storage[sizeof(WatchedIdHolder)];
    auto* first = new (storage) WatchedIdHolder;
    // The id has to be taken and kept before the destructor runs, as afterwards there is no first
    // object left to ask.
    const auto firstId = ClassExtensions::GetUniqueId(*first);
    // Ends the object but not its storage, so the token expires while the address stays usable.
    first->~WatchedIdHolder();
    auto* second = new (storage) WatchedIdHolder;
    const auto secondId = ClassExtensions::GetUniqueId(*second);
    EXPECT_NE(secondId, firstId);
    // The new id must stick as well: noticing the expired token once must not lead to a fresh id
    // on each later call.
    EXPECT_EQ(ClassExtensions::GetUniqueId(*second), secondId);
    // An object made by placement new is not destroyed on leaving the scope, and without this call
    // the memory of its token would leak.
    second->~WatchedIdHolder();
}

TEST(ClassExtensions, TagSearchesGoBelowTheRootInPreOrder) {
    engine::GameLoop loop;
    engine::GameObject& root = loop.GetWorld().CreateObject("root");
    root.SetTag("Hit");  // the root itself is never a match
    engine::GameObject& a = root.CreateChild("a");
    engine::GameObject& a1 = a.CreateChild("a1");
    engine::GameObject& untagged = root.CreateChild("untagged");
    engine::GameObject& b1 = untagged.CreateChild("b1");
    engine::GameObject& c = root.CreateChild("c");
    // The object named "untagged" is left out, so that finding b1 means descending through a
    // parent that does not match.
    for (engine::GameObject* tagged : {&a, &a1, &b1, &c}) {
        tagged->SetTag("Hit");
    }
    untagged.SetActive(false);  // inactive objects are searched too

    // In pre-order a subtree is finished before the next sibling, which gives a, a1, b1, c. A
    // search level by level would give a, c, a1, b1, so the position of c tells the two apart.
    EXPECT_EQ(ClassExtensions::FindChildWithTag(root, "Hit"), &a);
    EXPECT_EQ(ClassExtensions::FindChildWithTag(untagged, "Hit"), &b1);
    EXPECT_EQ(ClassExtensions::FindChildrenWithTag(root, "Hit"),
              (std::vector<engine::GameObject*>{&a, &a1, &b1, &c}));
    // A miss is a null pointer for the single search and an empty list for the other. In the next
    // check a1 carries the tag itself but has no children, so its own tag must not count.
    EXPECT_EQ(ClassExtensions::FindChildWithTag(root, "Miss"), nullptr);
    EXPECT_TRUE(ClassExtensions::FindChildrenWithTag(a1, "Hit").empty());
}

TEST(ClassExtensions, StreamsHoldTheBytesFromTheStart) {
    std::stringstream growable = ClassExtensions::ToStream("h\xC3\xA9llo");
    EXPECT_EQ(growable.tellg(), 0);
    EXPECT_EQ(growable.str(), "h\xC3\xA9llo");  // UTF-8, no byte-order mark
    // Reading and writing have separate positions in a string stream. Moving the write position to
    // the end makes "!" an addition wherever that position stood; written at 0 it would replace
    // the "h".
    growable.seekp(0, std::ios::end);
    growable << "!";
    EXPECT_EQ(growable.str(), "h\xC3\xA9llo!");

    std::string read;
    // The stream is a temporary that ends with this statement, which is enough because the word is
    // copied into read before then.
    ClassExtensions::ToStreamUTF8("abc") >> read;
    EXPECT_EQ(read, "abc");
    // No text gives an empty stream, not an exception.
    std::istringstream none = ClassExtensions::ToStreamUTF8(std::nullopt);
    EXPECT_EQ(none.str(), "");
}

TEST(ClassExtensions, FileNameOnlyDropsTheFolderAndTheLastExtension) {
    // Both kinds of slash end a folder, so the Windows path gives "y". The dot in "dir.d" belongs
    // to the folder and cuts nothing.
    ExpectConversions(ClassExtensions::GetFileNameOnly, {{"dir/name.ext", "name"},
                                                         {"name", "name"},
                                                         {"a.tar.gz", "a.tar"},
                                                         {"dir.d/file", "file"},
                                                         {"C:\\x\\y.png", "y"},
                                                         {".hidden", ""}});
}

TEST(ClassExtensions, ForEachVisitsInOrderAndConcatJoinsWithoutSeparator) {
    const std::vector<std::string> parts = {"a", "bc", "d"};
    std::vector<std::string> seen;
    ClassExtensions::ForEach(parts, [&seen](const std::string& part) { seen.push_back(part); });
    EXPECT_EQ(seen, parts);
    EXPECT_EQ(ClassExtensions::Concat(parts), "abcd");
    EXPECT_EQ(ClassExtensions::Concat(std::vector<std::string>{}), "");
}

TEST(ClassExtensions, ToStringFormatLaysOutByItsCharacterRules) {
    struct Case {
        const char* name;
        nlohmann::json node;
        const char* formatted;
    };
    // The layout follows single characters and mostly does not know about strings. The colon in
    // "x:y" gets a space like one between key and value, though a comma inside a string starts no
    // new line. The "[" in "[x" opens a second level: x moves to eight spaces, and the closing
    // brace steps back one level to four instead of zero. A node that is neither object nor array
    // gives an empty text, even the string "{}".
    const Case cases[] = {
        {"member object", nlohmann::json::parse(R"({"a":1,"b":{"c":true}})"),
         "{\n    \"a\": 1,\n    \"b\":\n    {\n        \"c\": true\n    }\n}"},
        {"nested array", nlohmann::json::parse("[1,[2]]"), "[\n    1,\n    [\n        2\n    ]\n]"},
        {"comma in a string", nlohmann::json::parse(R"({"a":"x,y","b":2})"),
         "{\n    \"a\": \"x,y\",\n    \"b\": 2\n}"},
        {"colon in a string", nlohmann::json::parse(R"({"c":"x:y"})"), "{\n    \"c\": \"x: y\"\n}"},
        {"bracket in a string", nlohmann::json::parse(R"({"a":"[x"})"),
         "{\n    \"a\": \"[\n        x\"\n    }"},
        {"empty object", nlohmann::json::object(), "{\n    \n}"},
        {"number", nlohmann::json(5), ""},
        {"text", nlohmann::json("{}"), ""},
        {"null", nlohmann::json(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClassExtensions::ToStringFormat(c.node), c.formatted);
    }
    // A closing bracket inside a string ends the object early; the real one then has no
    // level left.
    EXPECT_THROW(ClassExtensions::ToStringFormat(nlohmann::json::parse(R"({"a":"}"})")),
                 std::out_of_range);
}

TEST(ClassExtensions, NumericHelpers) {
    struct ZeroCase {
        double value;
        bool zero;
    };
    // The bound is exclusive: 1e-11 counts as zero with either sign, while 1e-10 does not. Each
    // value is also tried as a float, where rounding must not move it across the bound.
    for (const ZeroCase c : {ZeroCase{1e-11, true}, ZeroCase{-1e-11, true}, ZeroCase{0.0, true},
                             ZeroCase{1e-9, false}, ZeroCase{1e-10, false}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ClassExtensions::IsZero(c.value), c.zero);
        EXPECT_EQ(ClassExtensions::IsZero(static_cast<float>(c.value)), c.zero);
    }

    // The third axis has min above max: below min gives min, above max gives max.
    const engine::Vector3 min{0.0f, 0.0f, 3.0f};
    const engine::Vector3 max{1.0f, 1.0f, 1.0f};
    // The z of 2 is both below min 3 and above max 1, and the result 3 shows that min is tested
    // first. In the next check 5 is only above max, so it gives 1. std::clamp is undefined for
    // such swapped bounds and could not stand in here.
    EXPECT_EQ(ClassExtensions::Clamp(engine::Vector3{-1.0f, 0.5f, 2.0f}, min, max),
              (engine::Vector3{0.0f, 0.5f, 3.0f}));
    EXPECT_EQ(ClassExtensions::Clamp(engine::Vector3{2.0f, 1.0f, 5.0f}, min, max),
              (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(ClassExtensions::Clamp(engine::Vec2{-2.0f, 7.0f}, {-1.0f, 0.0f}, {1.0f, 5.0f}),
              (engine::Vec2{-1.0f, 5.0f}));
    EXPECT_EQ(ClassExtensions::ToVector3({1.0f, 2.0f}, 3.0f), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    // Cross is x1 * y2 - y1 * x2, here 1 * 5 - 2 * 3 = -1, so swapping the arguments would flip
    // the sign. Dot is 1 * 3 + 2 * 5 = 13.
    EXPECT_FLOAT_EQ(ClassExtensions::Cross({1.0f, 2.0f}, {3.0f, 5.0f}), -1.0f);
    EXPECT_FLOAT_EQ(ClassExtensions::Dot({1.0f, 2.0f}, {3.0f, 5.0f}), 13.0f);
}

}  // namespace
