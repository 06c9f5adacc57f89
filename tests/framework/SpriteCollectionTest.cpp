// Sprite collections made from their templates by name, and their sprite lookups.
#include "framework/SpriteCollection.h"

#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/PngSizeTextureStore.h"
#include "engine/render/SpriteAssets.h"
#include "framework/TextureManager.h"

namespace {

using Zarn::Core::SpriteCollection;

// Checks that collections are created on demand from templates, registered by name and searched by
// index or name. The fixture swaps in its own texture store and registers a sheet, so a template's
// sprites can find textures without the store used before. Lookups go through the registry while a
// collection lives; once it is destroyed, the next request builds another. The last test skips the
// templates and fills a collection by hand to pin down the index limits and name matching.
class SpriteCollectionTest : public ::testing::Test {
  protected:
    SpriteCollectionTest() {
        // The texture store is global, so the earlier one is remembered and put back in the
        // destructor.
        previous = engine::SpriteAssets::SetTextures(&store);
        // The shipped template "Icons" names ui/star and ui/moon of the sheet.
        Zarn::Core::TextureManager::Instance().RegisterJSON(nlohmann::ordered_json::parse(
            R"({"ui": {"star.png": {"src": "atlas1.png"}, "moon.png": {"src": "atlas1.png"}}})"));
    }
    ~SpriteCollectionTest() override {
        // Ends the loop and its world while this fixture's store is still installed; only then is
        // the old store restored.
        loop.reset();
        engine::SpriteAssets::SetTextures(previous);
    }

    engine::PngSizeTextureStore store;
    engine::TextureStore* previous = nullptr;
    // Held by pointer so that the destructor can end it before the other members go.
    std::unique_ptr<engine::GameLoop> loop = std::make_unique<engine::GameLoop>();
    engine::World& world = loop->GetWorld();
};

TEST_F(SpriteCollectionTest, ACollectionIsMadeFromItsTemplateOnceWhileItLives) {
    SpriteCollection* icons = SpriteCollection::GetCollection("Icons");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->collectionName, "Icons");
    EXPECT_EQ(icons->folderName, "ui");
    ASSERT_EQ(icons->sprites.size(), 3u);
    // "dot" is not among the two entries registered in the constructor, yet it keeps its slot, so
    // "moon" stays at index 2.
    const char* names[] = {"star", "dot", "moon"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(icons->GetSprite(i), nullptr);
        EXPECT_EQ(icons->GetSprite(i)->name, names[i]);
    }
    EXPECT_FALSE(icons->Object().IsTemplate());
    EXPECT_EQ(icons->GetTransform().Position(), (engine::Vector3{}));
    EXPECT_EQ(SpriteCollection::GetCollection("Icons"), icons);

    // Destroyed with its textures unloaded: the next one is made anew, on live textures.
    const auto old = engine::HandleOf(*icons);
    engine::GameObject::Destroy(icons->Object());
    loop->Tick(0.0);
    Zarn::Core::TextureManager::Instance().UnloadAllTextures();
    ASSERT_TRUE(old.IsDestroyed());
    // With the sheet gone from the store, the remade collection has to load it again rather than
    // borrow the old texture.
    ASSERT_FALSE(store.Has("lang/ui/atlas1.png"));
    SpriteCollection* remade = SpriteCollection::GetCollection("Icons");
    ASSERT_NE(remade, nullptr);
    EXPECT_FALSE(remade->IsDestroyed());
    // The registry holds a handle per name, and it now leads to the new collection.
    EXPECT_EQ(SpriteCollection::AllCollections().at("Icons").Get(), remade);
    ASSERT_NE(remade->GetSprite("star"), nullptr);
    EXPECT_EQ(remade->GetSprite("star")->texture, store.Load("lang/ui/atlas1.png"));
}

TEST_F(SpriteCollectionTest, WithoutATemplateOrItsComponentThereIsNoCollection) {
    world.Prefabs().Register("Templates/SpriteCollections/Bare",
                             [](engine::GameObject& prefab) { prefab.CreateChild("child"); });
    engine::LogCapture log;
    EXPECT_EQ(SpriteCollection::GetCollection("Missing"), nullptr);
    EXPECT_EQ(SpriteCollection::GetCollection("Bare"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    // The copy made from the unsuitable template disappears only with a tick, so the search for it
    // has to wait.
    loop->Tick(0.0);
    EXPECT_EQ(world.Find("Bare"), nullptr);  // the useless copy does not stay behind
    EXPECT_FALSE(SpriteCollection::AllCollections().contains("Bare"));
}

TEST_F(SpriteCollectionTest, LookupsGiveNothingOutOfRangeAndSkipEmptySlots) {
    SpriteCollection& collection = world.CreateObject("list").AddComponent<SpriteCollection>();
    const auto named = [](const char* name, float x) {
        return engine::Sprite{name, nullptr, engine::Rect{x, 0, 1, 1}};
    };
    // Slot 0 is empty, and slots 1 and 3 share a name but differ in x, so the first match can be
    // told from the later one.
    collection.sprites = {std::nullopt, named("a", 1), named("b", 2), named("a", 3)};
    const struct {
        int index;
        bool present;
    } byIndex[] = {{-1, false}, {0, false}, {1, true}, {3, true}, {4, false}};
    // With four slots the valid indexes are 0 to 3; -1 and 4 lie just outside, and index 0 is in
    // range but empty.
    for (const auto& c : byIndex) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(collection.GetSprite(c.index) != nullptr, c.present);
    }
    // Compares addresses, so the result has to point into the collection's own list and not at a
    // copy.
    EXPECT_EQ(collection.GetSprite(3), &*collection.sprites[3]);
    EXPECT_EQ(collection.GetSprite("a"), &*collection.sprites[1]);  // the first of the name
    EXPECT_EQ(collection.GetSprite("b"), &*collection.sprites[2]);
    EXPECT_EQ(collection.GetSprite("A"), nullptr);
    EXPECT_EQ(collection.GetSprite(""), nullptr);
}

}  // namespace
