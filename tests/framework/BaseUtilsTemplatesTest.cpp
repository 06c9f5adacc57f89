// Templates by path, the preload map and its log lines, and instances at a place.
#include "framework/BaseUtilsTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

namespace BaseUtils = Zarn::Core::BaseUtils;

// Checks how templates are found by path, copied into a preload map and cloned into the world. The
// registry belongs to the world, whereas the preload map is filled by the preload functions and
// asked first by LoadTemplate. A preloaded entry is filed under the folder text followed by the
// name of the template's object, which may differ from the last part of its registered path. Many
// tests therefore give the two different names and compare pointers to see which source answered.
constexpr const char* kEffects = "lang/common/Templates/Battle/Effects/";
constexpr const char* kProjectiles = "lang/common/Templates/Projectiles/";

class BaseUtilsTemplates : public ::testing::Test {
  protected:
    // The preload map is not part of the fixture and would carry entries from one test to the
    // next, so it is emptied on both sides of each test. The destructor body runs before the
    // members go, while the world still exists.
    BaseUtilsTemplates() { BaseUtils::UnloadTemplates(); }
    ~BaseUtilsTemplates() override { BaseUtils::UnloadTemplates(); }

    /// Registers a template at `path` whose object is called `name`.
    void Register(const std::string& path, const std::string& name) {
        // The name is captured by value, so the builder does not depend on the caller's string
        // still being there when it runs.
        world.Prefabs().Register(path, [name](engine::GameObject& prefab) {
            prefab.SetName(name);
            prefab.CreateChild("part");
        });
    }
    // Asks the registry directly, past the preload map, for the pointer that the loaders are
    // compared with.
    const engine::GameObject* Registered(const std::string& path) {
        return world.Prefabs().Load(path);
    }
    std::vector<std::string> LoggedLines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            lines.push_back(entry.text);
        }
        return lines;
    }

    // Declared before the loop, so that the capture is already in place when the loop is created
    // and still there when it is destroyed.
    engine::LogCapture log;
    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
};

TEST_F(BaseUtilsTemplates, LoadersReadTheRegistryUnderTheirPrefix) {
    Register("Templates/Card", "Card");
    Register("lang/common/Templates/Card", "CommonCard");
    EXPECT_EQ(BaseUtils::LoadTemplate("Templates/Card"), Registered("Templates/Card"));
    EXPECT_EQ(BaseUtils::FastLoadTemplate("Card"), Registered("Templates/Card"));
    EXPECT_EQ(BaseUtils::LoadCommonTemplate("Card"), Registered("lang/common/Templates/Card"));
    // LoadTemplate takes the path as it stands. The same short name works for FastLoadTemplate,
    // which puts "Templates/" in front, and for LoadCommonTemplate, which uses the common folder.
    EXPECT_EQ(BaseUtils::LoadTemplate("Card"), nullptr);
    EXPECT_EQ(BaseUtils::FastLoadTemplate("Missing"), nullptr);
    EXPECT_EQ(BaseUtils::LoadCommonTemplate("Missing"), nullptr);
    EXPECT_TRUE(log.Entries().empty());  // a missing template is not reported
}

TEST_F(BaseUtilsTemplates, PreloadStoresEachTemplateOfTheFolderUnderItsNameAndLogsIt) {
    // The registered path ends in "spark" and the object is called "Spark", so the two spellings
    // tell a registry hit from a preloaded one.
    Register(std::string(kEffects) + "spark", "Spark");
    Register(std::string(kEffects) + "smoke", "Smoke");
    Register(std::string(kEffects) + "Big/boom", "Boom");  // a subfolder is not the folder
    Register(std::string(kProjectiles) + "arrow", "Arrow");
    Register("lang/common/Templates/Battle/Effect", "Near");  // a longer prefix only

    BaseUtils::PreloadTemplates();

    // Effects first, then projectiles; each folder in name order.
    EXPECT_EQ(LoggedLines(), (std::vector<std::string>{std::string(kEffects) + "Smoke",
                                                       std::string(kEffects) + "Spark",
                                                       std::string(kProjectiles) + "Arrow"}));
    // No such path is registered, so this answer can come only from the map.
    EXPECT_EQ(BaseUtils::LoadTemplate(std::string(kEffects) + "Spark"),
              Registered(std::string(kEffects) + "spark"));
    EXPECT_EQ(BaseUtils::LoadTemplate(std::string(kProjectiles) + "Arrow"),
              Registered(std::string(kProjectiles) + "arrow"));
    EXPECT_EQ(BaseUtils::LoadTemplate(std::string(kEffects) + "Boom"), nullptr);
    // The map answers only BaseUtils::LoadTemplate.
    EXPECT_EQ(BaseUtils::FastLoadTemplate("../" + std::string(kEffects) + "Spark"), nullptr);

    BaseUtils::UnloadTemplates();
    // Once the map is empty the object's name leads nowhere, while the registered path below still
    // works, because unloading leaves the registry alone.
    EXPECT_EQ(BaseUtils::LoadTemplate(std::string(kEffects) + "Spark"), nullptr);
    EXPECT_EQ(BaseUtils::LoadTemplate(std::string(kEffects) + "spark"),
              Registered(std::string(kEffects) + "spark"));
}

TEST_F(BaseUtilsTemplates, PreloadedTemplateIsServedBeforeTheRegistryAndReplacedByALaterOne) {
    Register("Fx/a", "b");  // stored under "Fx/b", a path the registry has too
    Register("Fx/b", "Other");
    // Files the template of "Fx/a" under "Fx/b" and that of "Fx/b" under "Fx/Other". Asking for
    // "Fx/b" then gives the first one, although the registry has a template of its own at that
    // path.
    BaseUtils::PreloadTemplatesByPath("Fx/");
    EXPECT_EQ(BaseUtils::LoadTemplate("Fx/b"), Registered("Fx/a"));
    EXPECT_EQ(BaseUtils::LoadTemplate("Fx/Other"), Registered("Fx/b"));

    Register("Fx/c", "b");  // after "Fx/a" in name order, so its entry wins
    BaseUtils::PreloadTemplatesByPath("Fx/");
    EXPECT_EQ(BaseUtils::LoadTemplate("Fx/b"), Registered("Fx/c"));

    // The folder text and the name are joined as they are, so "Fx" and "Other" make "FxOther".
    BaseUtils::PreloadTemplatesByPath("Fx");  // no separator is added to the stored text
    EXPECT_EQ(BaseUtils::LoadTemplate("FxOther"), Registered("Fx/b"));
}

TEST_F(BaseUtilsTemplates, PreloadedTemplateGoesWithItsRegistration) {
    Register("Fx/a", "A");
    BaseUtils::PreloadTemplatesByPath("Fx/");
    // Shows that the entry existed, without which the null expected at the end would prove
    // nothing.
    ASSERT_NE(BaseUtils::LoadTemplate("Fx/A"), nullptr);
    // Registering the path again replaces the template that the map entry points to. The entry has
    // to go with it, or the lookup below would return a pointer to a freed object.
    Register("Fx/a", "Renamed");  // the old template is freed
    EXPECT_EQ(BaseUtils::LoadTemplate("Fx/A"), nullptr);
}

TEST_F(BaseUtilsTemplates, InstantiatePlacesARootCloneOfTheTemplate) {
    Register("Templates/Card", "Card");
    // The clone must be an ordinary object without a parent, carrying the template's name and its
    // one child, "part", at the given position and angles.
    engine::GameObject* clone = BaseUtils::Instantiate("Templates/Card", {1, 2, 3}, {0, 0, 45});
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->IsTemplate());
    EXPECT_EQ(clone->Parent(), nullptr);
    EXPECT_EQ(clone->Name(), "Card");
    EXPECT_EQ(clone->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(clone->GetTransform().Position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(clone->GetTransform().LocalEulerAngles(), (engine::Vector3{0, 0, 45}));
    // The template bears the same name, so this also shows that a search of the world returns the
    // clone and not the template.
    EXPECT_EQ(world.Find("Card"), clone);

    EXPECT_EQ(BaseUtils::Instantiate("Templates/Missing", {}, {}), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// Uses no fixture, so this test creates no loop and there is no world to ask or to clone into.
// Both calls must answer with null.
TEST(BaseUtilsTemplatesWithoutLoop, NothingIsFoundOrMade) {
    EXPECT_EQ(BaseUtils::LoadTemplate("Templates/Card"), nullptr);
    EXPECT_EQ(BaseUtils::Instantiate("Templates/Card", {}, {}), nullptr);
}

}  // namespace
