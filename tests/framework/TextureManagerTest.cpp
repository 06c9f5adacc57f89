// The sprite cache: single pictures, sprites found through the sheet description, unloads.
#include "framework/TextureManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/PngSizeTextureStore.h"
#include "engine/render/SpriteAssets.h"
#include "engine/resources/Resources.h"

namespace {

using Zarn::Core::TextureManager;
using Names = std::vector<std::string>;

constexpr const char* kDotTexture = "lang/ui/dot.png";
constexpr const char* kAtlasTexture = "lang/ui/atlas1.png";

/// Counts how often each picture is read from the asset folder.
class ReadCountingStore : public engine::PngSizeTextureStore {
  public:
    // Keyed by the whole path with its extension. Asking for an unread path through operator[]
    // adds it with a count of 0, so an expectation on it compares with 0 instead of throwing.
    std::map<std::string, int, std::less<>> reads;

    const engine::Texture* Load(std::string_view path) override {
        // Has must be asked before the base class loads, because afterwards it would report a
        // texture that this very call brought in. A texture already held is therefore not counted
        // again.
        if (!Has(path)) {
            ++reads[std::string(path)];
        }
        return PngSizeTextureStore::Load(path);
    }
};

/// The shipped description: folder "ui", star.png, heart.png and moon.png in atlas1.png.
nlohmann::ordered_json ShippedDescription() {
    // The ordered JSON type keeps members in document order, which decides between several
    // matches. value() throws when the text could not be read, so a missing description stops the
    // test here.
    return nlohmann::ordered_json::parse(
        engine::Resources::ReadText("lang/ui/textures.json").value());
}

// Each test gets its own world, and so its own manager, with the counting store installed as the
// process-wide texture source. The store that was installed before is kept and handed back at the
// end.
class TextureManagerTest : public ::testing::Test {
  protected:
    TextureManagerTest() { previous = engine::SpriteAssets::SetTextures(&store); }
    // The loop is reset by hand because members are destroyed only after this body has run. Left
    // to that, the manager would go when the previous store was already back in place.
    ~TextureManagerTest() override {
        loop.reset();  // the manager goes with its world, before the store
        engine::SpriteAssets::SetTextures(previous);
    }

    // Asks for the instance at every call instead of keeping a reference, since a test may destroy
    // the manager and the next call then makes a new one.
    TextureManager& Manager() { return TextureManager::Instance(); }

    ReadCountingStore store;
    engine::TextureStore* previous = nullptr;
    std::unique_ptr<engine::GameLoop> loop = std::make_unique<engine::GameLoop>();
};

TEST_F(TextureManagerTest, TheInstanceIsMadeOnceAndSurvivesSceneLoads) {
    loop->GetWorld().RegisterScene("Other", [](engine::Scene&) {});
    TextureManager& first = Manager();
    EXPECT_EQ(first.Object().Name(), "TextureManager");
    ASSERT_TRUE(loop->GetWorld().LoadScene("Other"));
    EXPECT_EQ(&Manager(), &first);

    // The handle is taken while the manager still lives. After the destruction the reference must
    // not be touched, but the handle can still be asked.
    const auto firstHandle = engine::HandleOf(first);
    engine::GameObject::Destroy(first.Object());
    loop->Tick(0.0);
    ASSERT_TRUE(firstHandle.IsDestroyed());
    TextureManager& second = Manager();
    // The new address is not compared with the old one, since the allocator may hand out the same
    // memory again.
    EXPECT_FALSE(second.IsDestroyed());
    EXPECT_EQ(loop->GetWorld().Find("TextureManager"), &second.Object());
}

// The sprite carries the bare name "dot", while the cache lists it under the path it was asked
// for, "ui/dot".
TEST_F(TextureManagerTest, ASinglePictureIsReadOnceUntilItIsUnloaded) {
    const engine::Sprite* dot = Manager().LoadTexture("ui/dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->name, "dot");
    EXPECT_EQ(Manager().LoadTexture("ui/dot"), dot);
    EXPECT_EQ(store.reads[kDotTexture], 1);
    EXPECT_EQ(Manager().SpriteNames(), Names{"ui/dot"});

    Manager().UnloadTexture("ui/dot");
    EXPECT_FALSE(store.Has(kDotTexture));
    EXPECT_TRUE(Manager().SpriteNames().empty());
    ASSERT_NE(Manager().LoadTexture("ui/dot"), nullptr);
    // A second read shows that the unload released the texture from the store too. Had only the
    // cache entry gone, the count would still be 1.
    EXPECT_EQ(store.reads[kDotTexture], 2);
}

TEST_F(TextureManagerTest, ASheetSpriteLoadsItsWholeSheetOnce) {
    Manager().RegisterJSON(ShippedDescription());
    const engine::Sprite* star = Manager().LoadTexture("ui/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "star");
    EXPECT_EQ(star->rect, (engine::Rect{0, 0, 16, 16}));
    EXPECT_EQ(Manager().SheetNames(), Names{"ui/atlas1"});
    EXPECT_TRUE(Manager().SpriteNames().empty());  // found again through the description

    EXPECT_EQ(Manager().LoadTexture("ui/star"), star);
    const engine::Sprite* heart = Manager().LoadTexture("ui/heart");
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->name, "heart");
    // Three lookups of two sprites cost one read: the heart comes out of the sheet that the star
    // brought in.
    EXPECT_EQ(store.reads[kAtlasTexture], 1);
}

TEST_F(TextureManagerTest, UnloadingASheetSpriteUnloadsTheWholeSheet) {
    Manager().RegisterJSON(ShippedDescription());
    ASSERT_NE(Manager().LoadTexture("ui/star"), nullptr);
    ASSERT_NE(Manager().LoadTexture("ui/dot"), nullptr);
    // The path is a prefix of "ui/star", so matching by prefix instead of by the whole name would
    // wrongly drop the sheet here.
    Manager().UnloadTexture("ui/sta");  // neither a sprite nor a sheet's: nothing changes
    Manager().UnloadSheet("ui/none");
    EXPECT_EQ(Manager().SheetNames(), Names{"ui/atlas1"});

    Manager().UnloadTexture("ui/star");
    EXPECT_TRUE(Manager().SheetNames().empty());
    EXPECT_FALSE(store.Has(kAtlasTexture));
    EXPECT_EQ(Manager().SpriteNames(), Names{"ui/dot"});
    // The moon was never asked for before, yet it needs the same picture, so the count for the
    // sheet rises from 1 to 2.
    ASSERT_NE(Manager().LoadTexture("ui/moon"), nullptr);
    EXPECT_EQ(store.reads[kAtlasTexture], 2);
}

TEST_F(TextureManagerTest, UnloadingEverythingReleasesEveryTexture) {
    Manager().RegisterJSON(ShippedDescription());
    ASSERT_NE(Manager().LoadTexture("ui/heart"), nullptr);
    ASSERT_NE(Manager().LoadTexture("ui/dot"), nullptr);
    // The sheet's picture loaded whole as well: the sheet keeps its texture meanwhile.
    ASSERT_NE(Manager().LoadTexture("ui/atlas1"), nullptr);
    // This path names both a single picture and a sheet. Only the single picture's entry goes, and
    // the sheet still needs the shared texture.
    Manager().UnloadTexture("ui/atlas1");
    EXPECT_TRUE(store.Has(kAtlasTexture));

    Manager().UnloadAllTextures();
    EXPECT_TRUE(Manager().SheetNames().empty());
    EXPECT_TRUE(Manager().SpriteNames().empty());
    EXPECT_FALSE(store.Has(kAtlasTexture));
    EXPECT_FALSE(store.Has(kDotTexture));
}

TEST_F(TextureManagerTest, TheDescriptionIsMatchedByFolderAndBareNameInDocumentOrder) {
    // Each row gives a description, the path asked for, and the sprite, loaded sheets and error to
    // expect. A sheet is named by the description's folder and the bare file name of its source,
    // so "packed/atlas1.png" under "ui" becomes "ui/atlas1".
    const struct {
        const char* name;
        const char* description;
        const char* path;
        const char* sprite;  // null: nothing found
        Names sheets;
        const char* error;  // null: none
    } cases[] = {
        {"a key without extension, a source in a subfolder",
         R"({"ui": {"star": {"src": "packed/atlas1.png"}}})",
         "ui/star",
         "star",
         {"ui/atlas1"},
         nullptr},
        {"the first matching member wins",
         R"({"ui": {"star.a": {"src": "none.png"},
          "star.png": {"src": "atlas1.png"}}})",
         "ui/star",
         nullptr,
         {"ui/none"},
         "TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at ui/star"},
        {"a member without source is passed over",
         R"({"ui": {"star.png": {"size": 1},
          "star.jpg": {"src": "atlas1.png"}}})",
         "ui/star",
         "star",
         {"ui/atlas1"},
         nullptr},
        {"a sheet without the sprite",
         R"({"ui": {"comet.png": {"src": "atlas1.png"}}})",
         "ui/comet",
         nullptr,
         {"ui/atlas1"},
         "TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at ui/comet"},
        {"another folder",
         R"({"icons": {"star.png": {"src": "atlas1.png"}}})",
         "ui/star",
         nullptr,
         {},
         "TextureManager::LoadNewTexture Cannot load texture at ui/star"},
        {"a path with its extension",
         R"({"ui": {"star.png": {"src": "atlas1.png"}}})",
         "ui/star.png",
         nullptr,
         {},
         "TextureManager::LoadNewTexture Cannot load texture at ui/star.png"},
        {"a path without folder",
         R"({"ui": {"star.png": {"src": "atlas1.png"}}})",
         "star",
         nullptr,
         {},
         "TextureManager::LoadNewTexture Cannot load texture at star"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager, so what the last one loaded must go before the sheet names
        // are compared. Registering replaces the former description: "ui/star" is not found in the
        // "icons" case although earlier rows described it.
        Manager().UnloadAllTextures();
        Manager().RegisterJSON(nlohmann::ordered_json::parse(c.description));
        // Capturing starts after the setup, so only messages of the lookup itself are judged.
        engine::LogCapture log;
        const engine::Sprite* found = Manager().LoadTexture(c.path);
        EXPECT_EQ(found ? found->name : "", c.sprite ? c.sprite : "");
        // A sheet stays listed even when the lookup fails. The source "none.png" leaves "ui/none"
        // behind together with the error.
        EXPECT_EQ(Manager().SheetNames(), c.sheets);
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
    }
}

// In "old.v1/star" the last dot is at index 3 and the last slash at index 6, so no bare name lies
// between slash and dot. The lookup throws instead of passing over the key.
TEST_F(TextureManagerTest, AKeyWhoseLastDotComesBeforeItsLastSlashIsRejected) {
    Manager().RegisterJSON(
        nlohmann::ordered_json::parse(R"({"ui": {"old.v1/star": {"src": "atlas1.png"}}})"));
    EXPECT_THROW(Manager().LoadTexture("ui/star"), std::invalid_argument);
    EXPECT_NE(Manager().LoadTexture("ui/dot"), nullptr);  // single pictures come first
}

// The star exists only inside a sheet. The error names the single-picture step, LoadNewTexture,
// which tells this failure from one inside a described sheet.
TEST_F(TextureManagerTest, WithoutADescriptionOnlySinglePicturesAreFound) {
    engine::LogCapture log;
    EXPECT_EQ(Manager().LoadTexture("ui/star"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "TextureManager::LoadNewTexture Cannot load texture at ui/star"));
    EXPECT_TRUE(Manager().SheetNames().empty());
}

}  // namespace
