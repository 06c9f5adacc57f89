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

// Checks how AutoAssignFields fills the members that a component marks, using a small HUD with one
// marked field and one marked property. Load builds a scene with at most one AssignPopup at a
// chosen place, and the tests compare the pointer left in the HUD with the popup that was placed.
// A sentinel popup, stored beforehand, tells a member that was written with null from one that was
// not written. Later tests call Assign by hand to see a second search, or a component with nothing
// to fill.
class AssignPopup : public engine::Component {};
class AssignOtherPopup : public engine::Component {};

/// Marks `popup` with a scope chosen per test, and `other` as a property.
class AssignHud : public engine::Component, public IAutoAssignTarget {
  public:
    explicit AssignHud(Scope scope) : scope(scope) {}

    // The field takes the scope given to the constructor, so one class serves each scope under
    // test. The property is always searched with Children.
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
enum class AssignPlace { Self, Child, InactiveChild, Ancestor, ElsewhereActive, ElsewhereInactive };

class AutoAssignFieldsTest : public ::testing::Test {
  protected:
    /// Loads a scene of ancestor > hud > child, plus a root elsewhere, with the HUD
    /// filled by an AutoAssignFields as it wakes. The popup at `place`, if any, is kept.
    AssignHud& Load(Scope scope, std::optional<AssignPlace> place) {
        // The builder sets this only when a place is given, so a pointer from an earlier Load must
        // be cleared first.
        placed = nullptr;
        // Scope and place are captured by value, and the scene is registered again under the same
        // name on each call, so LoadScene builds the variant asked for last.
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
            // The handle is stored after AddComponent has returned. The tests therefore rely on
            // the assignment running later than this line, once the popup and the handle are both
            // in place.
            hudObject.AddComponent<AutoAssignFields>().component =
                engine::HandleOf<engine::Component>(*hud);
        });
        // An ASSERT macro needs a function that returns void, so a failed load is recorded here
        // without leaving the function.
        EXPECT_TRUE(world.LoadScene("Assign"));
        return *hud;
    }

    /// Puts the popup on the object `place` names, deactivating that object if it says so.
    static AssignPopup& AddPopup(AssignPlace place, engine::GameObject& ancestor,
                                 engine::GameObject& hudObject, engine::GameObject& child,
                                 engine::GameObject& elsewhere) {
        // Both Elsewhere places keep this default. They differ only in whether the object is
        // active.
        engine::GameObject* holder = &elsewhere;
        if (place == AssignPlace::Self) {
            holder = &hudObject;
        } else if (place == AssignPlace::Ancestor) {
            holder = &ancestor;
        } else if (place == AssignPlace::Child || place == AssignPlace::InactiveChild) {
            holder = &child;
        }
        // The holder's state is settled before the popup is added. Just two places give false:
        // InactiveChild switches off the child, ElsewhereInactive the separate root.
        holder->SetActive(place != AssignPlace::InactiveChild &&
                          place != AssignPlace::ElsewhereInactive);
        return holder->AddComponent<AssignPopup>();
    }

    engine::GameLoop loop;
    // Refers into the loop, so the loop has to be declared before it.
    engine::World& world = loop.GetWorld();
    // Belongs to no game object, so no search of the scene can return it. Finding its address in a
    // member means that the member was not written.
    AssignPopup sentinel;
    AssignHud* hud = nullptr;
    AssignPopup* placed = nullptr;
};

TEST_F(AutoAssignFieldsTest, EachScopeFindsWhatItsRuleReaches) {
    struct Case {
        Scope scope;
        AssignPlace place;
        bool found;
    };
    // Children covers the HUD's own object and what lies below it, inactive objects included.
    // Parent covers the own object and those above. Global reaches the whole scene but passes over
    // inactive objects. The last case casts a plain number to Scope and expects nothing, although
    // the popup sits on the HUD's own object, where the three named scopes find it.
    const Case cases[] = {
        {Scope::Children, AssignPlace::Self, true},
        {Scope::Children, AssignPlace::Child, true},
        {Scope::Children, AssignPlace::InactiveChild, true},
        {Scope::Children, AssignPlace::Ancestor, false},
        {Scope::Children, AssignPlace::ElsewhereActive, false},
        {Scope::Parent, AssignPlace::Self, true},
        {Scope::Parent, AssignPlace::Ancestor, true},
        {Scope::Parent, AssignPlace::Child, false},
        {Scope::Parent, AssignPlace::ElsewhereActive, false},
        {Scope::Global, AssignPlace::Self, true},
        {Scope::Global, AssignPlace::Child, true},
        {Scope::Global, AssignPlace::Ancestor, true},
        {Scope::Global, AssignPlace::ElsewhereActive, true},
        {Scope::Global, AssignPlace::InactiveChild, false},
        {Scope::Global, AssignPlace::ElsewhereInactive, false},
        {static_cast<Scope>(3), AssignPlace::Self, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scope " + std::to_string(static_cast<int>(c.scope)) + ", place " +
                     std::to_string(static_cast<int>(c.place)));
        const AssignHud& filled = Load(c.scope, c.place);
        // Where nothing is found the expected value is null and not the sentinel that Load stored,
        // so an empty search must still write the field.
        EXPECT_EQ(filled.popup, c.found ? placed : nullptr);
    }
}

TEST_F(AutoAssignFieldsTest, NothingFoundStoresNothing) {
    EXPECT_EQ(Load(Scope::Global, std::nullopt).popup, nullptr);
}

TEST_F(AutoAssignFieldsTest, EachMemberGetsItsOwnTypeAndFieldsComeBeforeProperties) {
    AssignHud& filled = Load(Scope::Children, AssignPlace::Child);
    EXPECT_EQ(filled.other, nullptr);
    // The flag starts as false and is written only in SetOther. Being true here, it shows that the
    // setter ran although the scene holds no AssignOtherPopup.
    EXPECT_TRUE(filled.popupFilledFirst);

    // Added after the scene has loaded, so the first assignment could not have seen it. The
    // explicit Assign below has to search again to pick it up, and must find the same popup as
    // before for the field.
    auto& other = world.Find("child")->AddComponent<AssignOtherPopup>();
    world.Find("hud")->GetComponent<AutoAssignFields>()->Assign();
    EXPECT_EQ(filled.popup, placed);
    EXPECT_EQ(filled.other, &other);
}

TEST_F(AutoAssignFieldsTest, WithoutAComponentNothingIsTouched) {
    AssignHud& filled = Load(Scope::Children, AssignPlace::Child);
    // Load has already filled the field with the placed popup. Putting the sentinel back makes any
    // further write visible.
    filled.popup = &sentinel;
    // This is a second AutoAssignFields on the HUD's object, next to the one from Load, and its
    // component handle is left unset.
    auto& unset = filled.Object().AddComponent<AutoAssignFields>();  // assigns as it wakes
    unset.Assign();
    EXPECT_EQ(filled.popup, &sentinel);

    // A component that marks nothing is left alone as well.
    unset.component = engine::HandleOf<engine::Component>(*placed);
    // The handle now points to an AssignPopup, which is a Component but not an IAutoAssignTarget,
    // so there is no declaration to ask for members.
    unset.Assign();
    EXPECT_EQ(filled.popup, &sentinel);
}

}  // namespace
