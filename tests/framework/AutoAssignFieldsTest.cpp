// Filling marked members: where each scope looks, what an empty search leaves, and when.
#include "framework/AutoAssignFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/IAutoAssignTarget.h"

namespace {

class AssignPopup : public engine::Component {};
class AssignOtherPopup : public engine::Component {};

/// Marks `popup` with a scope chosen per test, and `other` as a property.
class AssignHud : public engine::Component, public IAutoAssignTarget {
  public:
    explicit AssignHud(Scope scope) : scope(scope) {}

    void DeclareAutoAssign(AutoAssignMembers& members) override {
        members.Property(&AssignHud::SetOther, {Scope::Children}).Field(&AssignHud::popup, {scope});
    }
    void SetOther(AssignOtherPopup* value) {
        other = value;
        popupFilledFirst = popup != nullptr;
    }

    AssignPopup* popup = nullptr;
    AssignOtherPopup* other = nullptr;
    bool popupFilledFirst = false;

  private:
    Scope scope;
};

/// Where the one popup of a case sits, seen from the HUD's object.
enum class Place { Self, Child, InactiveChild, Ancestor, ElsewhereActive, ElsewhereInactive };

class AutoAssignFieldsTest : public ::testing::Test {
  protected:
    /// Loads a scene of ancestor > hud > child, plus a root elsewhere, with the HUD
    /// filled by an AutoAssignFields as it wakes. The popup at `place`, if any, is kept.
    AssignHud& Load(Scope scope, std::optional<Place> place) {
        placed = nullptr;
        world.RegisterScene("Assign", [this, scope, place](engine::Scene& scene) {
            engine::GameObject& ancestor = scene.CreateObject("ancestor");
            engine::GameObject& hudObject = ancestor.CreateChild("hud");
            engine::GameObject& child = hudObject.CreateChild("child");
            engine::GameObject& elsewhere = scene.CreateObject("elsewhere");
            hud = &hudObject.AddComponent<AssignHud>(scope);
            hud->popup = &sentinel;  // must be overwritten, also by nothing
            if (place) {
                placed = &AddPopup(*place, ancestor, hudObject, child, elsewhere);
            }
            hudObject.AddComponent<AutoAssignFields>().component =
                engine::HandleOf<engine::Component>(*hud);
        });
        EXPECT_TRUE(world.LoadScene("Assign"));
        return *hud;
    }

    static AssignPopup& AddPopup(Place place, engine::GameObject& ancestor,
                                 engine::GameObject& hudObject, engine::GameObject& child,
                                 engine::GameObject& elsewhere) {
        switch (place) {
            case Place::Self:
                return hudObject.AddComponent<AssignPopup>();
            case Place::InactiveChild:
                child.SetActive(false);
                return child.AddComponent<AssignPopup>();
            case Place::Child:
                return child.AddComponent<AssignPopup>();
            case Place::Ancestor:
                return ancestor.AddComponent<AssignPopup>();
            case Place::ElsewhereInactive:
                elsewhere.SetActive(false);
                return elsewhere.AddComponent<AssignPopup>();
            case Place::ElsewhereActive:
                break;
        }
        return elsewhere.AddComponent<AssignPopup>();
    }

    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
    AssignPopup sentinel;
    AssignHud* hud = nullptr;
    AssignPopup* placed = nullptr;
};

TEST_F(AutoAssignFieldsTest, EachScopeFindsWhatItsRuleReaches) {
    struct Case {
        Scope scope;
        Place place;
        bool found;
    };
    const Case cases[] = {
        {Scope::Children, Place::Self, true},
        {Scope::Children, Place::Child, true},
        {Scope::Children, Place::InactiveChild, true},
        {Scope::Children, Place::Ancestor, false},
        {Scope::Children, Place::ElsewhereActive, false},
        {Scope::Parent, Place::Self, true},
        {Scope::Parent, Place::Ancestor, true},
        {Scope::Parent, Place::Child, false},
        {Scope::Parent, Place::ElsewhereActive, false},
        {Scope::Global, Place::Self, true},
        {Scope::Global, Place::Child, true},
        {Scope::Global, Place::Ancestor, true},
        {Scope::Global, Place::ElsewhereActive, true},
        {Scope::Global, Place::InactiveChild, false},
        {Scope::Global, Place::ElsewhereInactive, false},
        {static_cast<Scope>(3), Place::Self, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scope " + std::to_string(static_cast<int>(c.scope)) + ", place " +
                     std::to_string(static_cast<int>(c.place)));
        const AssignHud& filled = Load(c.scope, c.place);
        EXPECT_EQ(filled.popup, c.found ? placed : nullptr);
    }
}

TEST_F(AutoAssignFieldsTest, NothingFoundStoresNothing) {
    EXPECT_EQ(Load(Scope::Global, std::nullopt).popup, nullptr);
}

TEST_F(AutoAssignFieldsTest, EachMemberGetsItsOwnTypeAndFieldsComeBeforeProperties) {
    AssignHud& filled = Load(Scope::Children, Place::Child);
    EXPECT_EQ(filled.other, nullptr);
    EXPECT_TRUE(filled.popupFilledFirst);

    auto& other = world.Find("child")->AddComponent<AssignOtherPopup>();
    world.Find("hud")->GetComponent<AutoAssignFields>()->Assign();
    EXPECT_EQ(filled.popup, placed);
    EXPECT_EQ(filled.other, &other);
}

TEST_F(AutoAssignFieldsTest, WithoutAComponentNothingIsTouched) {
    AssignHud& filled = Load(Scope::Children, Place::Child);
    filled.popup = &sentinel;
    auto& unset = filled.Object().AddComponent<AutoAssignFields>();  // assigns as it wakes
    unset.Assign();
    EXPECT_EQ(filled.popup, &sentinel);

    // A component that marks nothing is left alone as well.
    unset.component = engine::HandleOf<engine::Component>(*placed);
    unset.Assign();
    EXPECT_EQ(filled.popup, &sentinel);
}

}  // namespace
