// Resources of any kind, JSON documents, the shipped mock data and JSON arrays as lists.
#include "framework/BaseUtilsResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

namespace BaseUtils = Zarn::Core::BaseUtils;
using nlohmann::json;

// Checks how resources and JSON documents are found, first on the shipped mock data and then in a
// temporary asset folder filled by each test. Mock documents are reached by name or by id, and a
// generic lookup answers with either a registered template or a file path. Missing things are
// expected to give an empty result in silence, and just a document that cannot be parsed leaves an
// error in the log. The asset folder is a setting of the whole process, so the fixture puts the
// old one back when a test ends.
TEST(BaseUtilsResources, ShippedMockDataLoadsByIdAndBattle) {
    engine::LogCapture log;
    const std::optional<json> battle = BaseUtils::GetFakeBattleData();
    ASSERT_TRUE(battle.has_value());
    for (const json& id : BaseUtils::JSONArrayToList((*battle)["enemies"])) {
        // The battle lists ids as numbers, while the loader takes text. Reading the id back from
        // the loaded document shows that the right one was opened.
        const std::optional<json> enemy =
            BaseUtils::GetFakeEnemyData(std::to_string(id.get<int>()));
        ASSERT_TRUE(enemy.has_value()) << id;
        EXPECT_EQ((*enemy)["id"], id);
    }
    for (const json& id : BaseUtils::JSONArrayToList((*battle)["cards"])) {
        const std::optional<json> card =
            BaseUtils::GetFakePlayerCombatData(std::to_string(id.get<int>()));
        ASSERT_TRUE(card.has_value()) << id;
        EXPECT_EQ((*card)["id"], id);
    }
    EXPECT_EQ(BaseUtils::LoadMockJSON("mock_battle"), battle);
    EXPECT_EQ(BaseUtils::LoadJSONResource("JSON/mock_battle"), battle);
    // The path with the language folder in front must lead to the same document as the one without
    // it.
    EXPECT_EQ(BaseUtils::LoadJSONResource("lang/JSON/mock_battle"), battle);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(BaseUtilsResources, JsonArrayBecomesItsElementsInOrderAndOtherValuesAreRefused) {
    const json array = json::parse(R"([3, "two", {"one": 1}, [0], null])");
    const std::vector<json> list = BaseUtils::JSONArrayToList(array);
    ASSERT_EQ(list.size(), 5u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i], array[i]);
    }
    EXPECT_TRUE(BaseUtils::JSONArrayToList(json::array()).empty());
    // The third value is a JSON string whose text looks like an array. It must be refused, because
    // the type of the value decides and not its content.
    for (const char* notArray : {R"({"a": [1]})", "1", R"("[1]")", "null"}) {
        EXPECT_THROW(BaseUtils::JSONArrayToList(json::parse(notArray)), std::invalid_argument)
            << notArray;
    }
}

/// An asset folder of its own, given to the engine for the test's duration.
class BaseUtilsResourceFolder : public ::testing::Test {
  protected:
    // The process id and the test name make the folder distinct for each running test. The current
    // asset folder is read in the initialiser list, before the body replaces it.
    BaseUtilsResourceFolder()
        : previous(engine::Resources::AssetDir()),
          folder(std::filesystem::temp_directory_path() /
                 ("pairline-resources-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears what an earlier run with the same process id may have left, since a stray file
        // could change which one is found first.
        std::filesystem::remove_all(folder);
        engine::Resources::SetAssetDir(folder);
    }
    ~BaseUtilsResourceFolder() override {
        // Tests that run later in this process may need the shipped assets, so the old folder is
        // restored before this one is deleted.
        engine::Resources::SetAssetDir(previous);
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& name, const std::string& content) {
        const std::filesystem::path file = folder / name;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the content can be
        // read as soon as Write returns.
        std::ofstream(file, std::ios::binary) << content;
    }

    std::filesystem::path previous;
    std::filesystem::path folder;
    engine::LogCapture log;
};

TEST_F(BaseUtilsResourceFolder, MissingJsonIsNothingWithoutALogLineAndBrokenJsonIsAnError) {
    // The document stops after the colon, so it exists but cannot be parsed.
    Write("JSON/broken.json", "{\"a\": ");
    Write("JSON/good.json", "{\"a\": [1, 2]}");
    EXPECT_EQ(BaseUtils::LoadMockJSON("good"), json::parse("{\"a\": [1, 2]}"));
    EXPECT_FALSE(BaseUtils::LoadMockJSON("absent").has_value());
    EXPECT_FALSE(BaseUtils::GetFakeEnemyData("404").has_value());
    EXPECT_FALSE(BaseUtils::GetFakeBattleData().has_value());
    // Checked before the broken document is loaded, because the capture is shared by the whole
    // test and that load adds an entry.
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_FALSE(BaseUtils::LoadMockJSON("broken").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "BaseUtils::LoadJSONResource : JSON/broken.json is not JSON"));
}

TEST_F(BaseUtilsResourceFolder, ResourceIsATemplateElseTheFirstFileOfThatNameElseNothing) {
    Write("Pictures/card.png", "png");
    Write("Pictures/card.json", "{}");
    Write("Pictures/card.tar.gz", "gz");
    Write("Pictures/cards.png", "png");
    Write("Pictures/deck/card.png", "png");
    Write("top.txt", "text");
    engine::GameLoop loop;
    // The template has the same path as two of the files, card.png and card.json, and must be
    // preferred to both.
    loop.GetWorld().Prefabs().Register("Pictures/card", [](engine::GameObject&) {});

    // A Resource holds either a template pointer or a file path, and the comparison covers which
    // of the two it is.
    EXPECT_EQ(BaseUtils::LoadResource("Pictures/card"),
              BaseUtils::Resource{loop.GetWorld().Prefabs().Load("Pictures/card")});
    // The whole name has to match, so "cards" is not satisfied by the files called "card".
    EXPECT_EQ(BaseUtils::LoadResource("Pictures/cards"), BaseUtils::Resource{"Pictures/cards.png"});
    // Only the last extension is dropped: card.tar.gz answers to "card.tar".
    EXPECT_EQ(BaseUtils::LoadResource("Pictures/card.tar"),
              BaseUtils::Resource{"Pictures/card.tar.gz"});
    EXPECT_EQ(BaseUtils::LoadResource("Pictures/deck/card"),
              BaseUtils::Resource{"Pictures/deck/card.png"});
    // A name without a folder part is looked up in the asset folder itself.
    EXPECT_EQ(BaseUtils::LoadResource("top"), BaseUtils::Resource{"top.txt"});
    EXPECT_EQ(BaseUtils::LoadResource("Pictures/deck"), std::nullopt);  // a folder is no resource
    EXPECT_EQ(BaseUtils::LoadResource("Pictures/none"), std::nullopt);
    EXPECT_EQ(BaseUtils::LoadResource("Nowhere/card"), std::nullopt);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BaseUtilsResourceFolder, FileOfAResourceIsTheFirstInNameOrder) {
    // The picture is written first, yet the JSON file is expected. The order comes from the names,
    // where "card.json" sorts before "card.png", and not from when the files were made.
    Write("Pictures/card.png", "png");
    Write("Pictures/card.json", "{}");
    EXPECT_EQ(BaseUtils::LoadResource("Pictures/card"), BaseUtils::Resource{"Pictures/card.json"});
}

}  // namespace
