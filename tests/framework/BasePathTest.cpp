// The resource folders and the paths built on them.
#include "framework/BasePath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Zarn::Core::BasePath;

// Pins the literal text of the resource folders and of the paths made by appending a name to them.
// A path is plain concatenation: GetStageMapPath("3") puts the number straight after the prefix
// and gives "StageMap3", while an empty name leaves just the folder with its closing slash. A
// slash at the start of a name is kept, so "/a b/" after "JSON/" gives "JSON//a b/".
TEST(BasePath, EachFunctionGivesItsFolderWithTheNameAppendedAsGiven) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    const Case cases[] = {
        {BasePath::GetGameContextPath(), "Scenes/GameContext"},
        {BasePath::GetResourceBasePath(), "lang/common/"},
        {BasePath::GetTemplateBasePath(), "lang/common/Templates/"},
        {BasePath::GetLocalizedResourceBasePath(), "lang/"},
        {BasePath::GetLocalizedTemplateBasePath(), "lang/Templates/"},
        {BasePath::GetJSONPath("mock_battle"), "JSON/mock_battle"},
        {BasePath::GetStageMapPath("3"), "lang/common/Templates/Stage/StageMap3"},
        {BasePath::GetCharacterPath("Hero"), "lang/common/Templates/Characters/Hero"},
        {BasePath::GetBattleEffectPath("Spark"), "lang/common/Templates/Battle/Effects/Spark"},
        {BasePath::GetSpriteCollectionPath("Ui"), "lang/common/Templates/SpriteCollections/Ui"},
        {BasePath::GetProjectilePath("Arrow"), "lang/common/Templates/Projectiles/Arrow"},
        {BasePath::GetDropItemPath("Coin"), "lang/common/Templates/DropItems/Coin"},
        {BasePath::GetLoadingIconPath("Spin"), "lang/common/Templates/LoadingIcon/Spin"},
        // Names go in unchanged: no trimming, no separator added or removed.
        {BasePath::GetCharacterPath(""), "lang/common/Templates/Characters/"},
        {BasePath::GetJSONPath("/a b/"), "JSON//a b/"},
    };
    for (const Case& c : cases) {
        // The left side is a std::string, so this compares the text and not the pointers.
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace
