// Scene searches over every loaded object, inactive ones included, templates never.
#include "framework/SceneObjectHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/SceneObjectExtension.h"

namespace {

using Zarn::Extensions::SceneObjectHelper;

// Runs name, tag and type searches against one small scene in which a template, an object below an
// inactive root and an active object share a name and tag, so a wrong choice shows up as a wrong
// pointer. The fixture's constructor builds and loads the scene and keeps pointers to the three as
// the expected answers. Single searches throw when nothing matches, while array searches return an
// empty vector. The last test stands outside the fixture and searches with no game loop at all.
class SearchedPart : public engine::Component {};
// Sits on the inactive object to tell the two type searches apart: the template form accepts it as
// a SearchedPart, the typeid form does not.
class SpecialSearchedPart : public SearchedPart {};
class AbsentPart : public engine::Component {};

/// A scene with a template, an inactive object and a kept one, all named and tagged alike.
class SceneObjectHelperTest : public ::testing::Test {
  protected:
    SceneObjectHelperTest() {
        // Runs during LoadScene below, which is when the three pointers get their values.
        world.RegisterScene("Searched", [this](engine::Scene& scene) {
            templ = &scene.CreateTemplate("target");
            templ->SetTag("Marked");
            templ->AddComponent<SearchedPart>();
            engine::GameObject& holder = scene.CreateObject("holder");
            // Only the root is switched off; the child counts as inactive through its parent.
            holder.SetActive(false);
            inactive = &holder.CreateChild("target");
            inactive->SetTag("Marked");
            inactive->AddComponent<SpecialSearchedPart>();
            active = &scene.CreateObject("target");
            active->SetTag("Marked");
            active->AddComponent<SearchedPart>();
        });
        world.LoadScene("Searched");
    }

    engine::GameLoop loop;
    // Bound to the loop's world, so the loop has to be declared before it.
    engine::World& world = loop.GetWorld();
    engine::GameObject* templ = nullptr;
    engine::GameObject* inactive = nullptr;  // below an inactive root
    engine::GameObject* active = nullptr;
};

TEST_F(SceneObjectHelperTest, TemplatesAreObjectsOutsideEveryScene) {
    EXPECT_TRUE(SceneObjectHelper::IsTemplate(*templ));
    // A component is judged by the object it sits on.
    EXPECT_TRUE(SceneObjectHelper::IsTemplate(*templ->GetComponent<SearchedPart>()));
    EXPECT_FALSE(SceneObjectHelper::IsTemplate(*active));
    EXPECT_FALSE(SceneObjectHelper::IsTemplate(*active->GetComponent<SearchedPart>()));
    // A value that is neither an object nor a component is accepted and is simply no template.
    EXPECT_FALSE(SceneObjectHelper::IsTemplate(std::string("target")));
}

TEST_F(SceneObjectHelperTest, SingleSearchesFindInactiveObjectsAndSkipTemplates) {
    // The inactive object wins over the active one because its root was created first.
    EXPECT_EQ(&SceneObjectHelper::Find("target"), inactive);
    EXPECT_EQ(&SceneObjectHelper::FindSceneObjectWithTag("Marked"), inactive);
    // A derived class counts for the typed form.
    EXPECT_EQ(&SceneObjectHelper::FindObjectOfType<SearchedPart>(),
              inactive->GetComponent<SearchedPart>());
    // Root 0 is the inactive holder, so the template created before it is not among the scene's
    // roots.
    EXPECT_EQ(&SceneObjectHelper::FindObjectOfType<engine::GameObject>(),
              &world.ActiveScene().Root(0));
    // Names are compared with case, so the existing "target" does not answer for "Target".
    EXPECT_THROW(SceneObjectHelper::Find("Target"), std::runtime_error);
    EXPECT_THROW(SceneObjectHelper::FindSceneObjectWithTag("Other"), std::runtime_error);
    EXPECT_THROW(SceneObjectHelper::FindObjectOfType<AbsentPart>(), std::runtime_error);
}

TEST_F(SceneObjectHelperTest, ArraySearchesListTheActiveSceneThenTheKeptObjects) {
    engine::GameObject& kept = world.CreateObject("kept");
    kept.SetTag("Marked");
    kept.AddComponent<SearchedPart>();
    // Moves the object out of the active scene's listing, which is why it comes last below
    // although it was made before "later".
    engine::GameObject::KeepAcrossLoads(kept);
    engine::GameObject& later = world.CreateObject("later");
    later.SetTag("Marked");

    EXPECT_EQ(SceneObjectHelper::FindSceneObjectsWithTag("Marked"),
              (std::vector<engine::GameObject*>{inactive, active, &later, &kept}));
    EXPECT_EQ(SceneObjectHelper::FindObjectsOfType<SearchedPart>(),
              (std::vector<SearchedPart*>{inactive->GetComponent<SearchedPart>(),
                                          active->GetComponent<SearchedPart>(),
                                          kept.GetComponent<SearchedPart>()}));
    // The five are the holder, its child, the active target, "later" and "kept"; the template
    // would have made six.
    EXPECT_EQ(SceneObjectHelper::FindObjectsOfType<engine::GameObject>().size(), 5u);
    EXPECT_TRUE(SceneObjectHelper::FindSceneObjectsWithTag("Other").empty());
    EXPECT_TRUE(SceneObjectHelper::FindObjectsOfType<AbsentPart>().empty());
}

TEST_F(SceneObjectHelperTest, UntypedSearchesReturnObjectsAndNullForComponents) {
    const std::vector<engine::GameObject*> objects =
        SceneObjectHelper::FindObjectsOfType(typeid(engine::GameObject));
    // A parent is listed before its child, and the child before the next root.
    EXPECT_EQ(objects,
              (std::vector<engine::GameObject*>{&world.ActiveScene().Root(0), inactive, active}));
    EXPECT_EQ(SceneObjectHelper::FindObjectOfType(typeid(engine::GameObject)), objects.front());
    // Only the exact class counts: the derived part below the inactive root is left out.
    EXPECT_EQ(SceneObjectHelper::FindObjectsOfType(typeid(SearchedPart)),
              (std::vector<engine::GameObject*>{nullptr}));
    // Null here means that a match exists but is a component, which this form cannot return as an
    // object; no match at all throws, as the next check shows.
    EXPECT_EQ(SceneObjectHelper::FindObjectOfType(typeid(SearchedPart)), nullptr);
    EXPECT_THROW(SceneObjectHelper::FindObjectOfType(typeid(AbsentPart)), std::runtime_error);
    EXPECT_TRUE(SceneObjectHelper::FindObjectsOfType(typeid(AbsentPart)).empty());
}

TEST_F(SceneObjectHelperTest, GetOrAddComponentAddsOnlyWhenThereIsNone) {
    using Zarn::Extensions::SceneObjectExtension;
    SearchedPart* existing = active->GetComponent<SearchedPart>();
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent<SearchedPart>(*active), existing);
    // The count proves that the call found the existing part instead of adding a second one.
    EXPECT_EQ(active->ComponentCount(), 1u);

    engine::GameObject& bare = world.CreateObject("bare");
    AbsentPart& added = SceneObjectExtension::GetOrAddComponent<AbsentPart>(bare);
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent<AbsentPart>(bare), &added);
    EXPECT_EQ(bare.ComponentCount(), 1u);
}

// Uses plain TEST so that no fixture creates a loop: single searches must throw and array searches
// come back empty, even for GameObject itself.
TEST(SceneObjectHelperWithoutLoop, NothingIsLoaded) {
    EXPECT_THROW(SceneObjectHelper::Find("anything"), std::runtime_error);
    EXPECT_TRUE(SceneObjectHelper::FindSceneObjectsWithTag("Untagged").empty());
    EXPECT_TRUE(SceneObjectHelper::FindObjectsOfType<engine::GameObject>().empty());
    EXPECT_TRUE(SceneObjectHelper::FindObjectsOfType<SearchedPart>().empty());
}

}  // namespace
