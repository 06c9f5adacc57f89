// Sprites by resource path: whole pictures, sheets cut by their lists, and giving them back.
#include "engine/render/SpriteAssets.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/render/PngSizeTextureStore.h"
#include "engine/resources/Resources.h"

namespace {

// The shipped 48 x 16 sheet of three 16-pixel cuts and the 8 x 8 single picture.
constexpr const char* kSheet = "lang/ui/atlas1";
constexpr const char* kSheetPicture = "lang/ui/atlas1.png";
constexpr const char* kDot = "lang/ui/dot";

// Runs the sprite lookup on the shipped assets with a texture store of its own, so that each test
// can ask the store which textures are still held.
class SpriteAssetsTest : public ::testing::Test {
  protected:
    // Other tests of this program move the asset folder: name it here.
    SpriteAssetsTest() {
        engine::Resources::SetAssetDir(PAIRLINE_ASSETS);
        // The texture store in use is global. Setting one returns the one before it, which is kept
        // for the destructor to put back.
        previous = engine::SpriteAssets::SetTextures(&store);
    }
    ~SpriteAssetsTest() override {
        // This body runs before the members are destroyed, so the global pointer is moved away
        // from the store while the store still exists.
        engine::SpriteAssets::SetTextures(previous);
        engine::Resources::SetAssetDir(assets);
    }

    // Initialised before the constructor's body changes the asset folder, so it holds the folder
    // from before the test.
    const std::filesystem::path assets = engine::Resources::AssetDir();
    engine::PngSizeTextureStore store;
    engine::TextureStore* previous = nullptr;
};

TEST_F(SpriteAssetsTest, APictureIsOneSpriteNamedAfterItsFile) {
    const std::optional<engine::Sprite> dot = engine::SpriteAssets::Load(kDot);
    ASSERT_TRUE(dot.has_value());
    EXPECT_EQ(dot->name, "dot");
    // The store returns the same texture for the same path, so equal pointers show that the sprite
    // was loaded through this store. The resource path has no extension, but the store's path
    // does.
    EXPECT_EQ(dot->texture, store.Load("lang/ui/dot.png"));
    EXPECT_EQ(dot->rect, (engine::Rect{0, 0, 8, 8}));
    // A picture without a cut list is a sheet of itself.
    const std::vector<engine::Sprite> all = engine::SpriteAssets::LoadAll(kDot);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].name, "dot");
}

TEST_F(SpriteAssetsTest, ASheetIsCutByItsListInOrder) {
    const std::vector<engine::Sprite> cuts = engine::SpriteAssets::LoadAll(kSheet);
    // Fatal, because the loop below uses its index for the three names.
    ASSERT_EQ(cuts.size(), 3u);
    const char* names[] = {"star", "heart", "moon"};
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        EXPECT_EQ(cuts[i].name, names[i]);
        EXPECT_EQ(cuts[i].texture, store.Load(kSheetPicture));
        // The cuts lie side by side, starting at x = 0, 16 and 32.
        EXPECT_EQ(cuts[i].rect, (engine::Rect{16.0f * static_cast<float>(i), 0, 16, 16}));
    }
}

TEST_F(SpriteAssetsTest, AMissingPictureGivesNothingAndSaysNothing) {
    engine::LogCapture log;
    // The texture store itself logs an error for a missing file, so an empty log also means that
    // it was not asked to load one. A caller can thus try a path without filling the log.
    EXPECT_FALSE(engine::SpriteAssets::Load("lang/ui/none").has_value());
    EXPECT_TRUE(engine::SpriteAssets::LoadAll("lang/ui/none").empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SpriteAssetsTest, ATextureGoesWhenItsLastSpriteIsReleased) {
    // The whole picture and its three cuts share one texture, so four sprites hold it. It has to
    // survive the first three releases and go with the fourth.
    const std::optional<engine::Sprite> whole = engine::SpriteAssets::Load(kSheet);
    const std::vector<engine::Sprite> cuts = engine::SpriteAssets::LoadAll(kSheet);
    ASSERT_TRUE(whole.has_value());
    ASSERT_EQ(cuts.size(), 3u);
    engine::SpriteAssets::Release(*whole);
    engine::SpriteAssets::Release(cuts[0]);
    engine::SpriteAssets::Release(cuts[1]);
    EXPECT_TRUE(store.Has(kSheetPicture));
    engine::SpriteAssets::Release(cuts[2]);
    EXPECT_FALSE(store.Has(kSheetPicture));
    // Given back once too often, or never handed out: nothing more happens.
    engine::SpriteAssets::Release(cuts[2]);
    // A sprite that was never loaded has no count to lower and must be ignored.
    engine::SpriteAssets::Release(engine::Sprite{});
    EXPECT_FALSE(store.Has(kSheetPicture));
}

TEST_F(SpriteAssetsTest, ABadCutListGivesNoSpritesAnErrorAndLetsTheTextureGo) {
    const TempFolder folder;
    // The picture is copied from the shipped assets, so this must come before the asset folder is
    // changed below. It is a good PNG, which leaves the cut list as the only cause of failure.
    folder.Write("bad.png", engine::Resources::ReadText("lang/ui/dot.png").value());
    // Valid JSON, but the cut has a name and no rectangle.
    folder.Write("bad.sheet.json", R"({"sprites": [{"name": "no size"}]})");
    engine::Resources::SetAssetDir(folder.Path());
    engine::LogCapture log;
    EXPECT_TRUE(engine::SpriteAssets::LoadAll("bad").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SpriteAssets::LoadAll : bad cut list"));
    // The failed call hands out no sprite that could be released later, so it must give the
    // texture back itself.
    EXPECT_FALSE(store.Has("bad.png"));
}

}  // namespace
