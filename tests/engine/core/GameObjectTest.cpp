// Objects and components: life-cycle hooks, activation, destruction, handles, messages,
// searches, clones and prefabs.
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/core/Cloneable.h"
#include "engine/core/GameLoop.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using test::Journal;
using test::Recorder;

class GameObjectTest : public ::testing::Test {
  protected:
    // Drives the loop directly, one tick for each call, without a driver.
    void Tick() { loop.Tick(1.0 / 60.0); }

    Journal journal;  // before the loop: components write to it as they go
    GameLoop loop;
    World& world = loop.GetWorld();
};

TEST_F(GameObjectTest, HooksRunInLifeCycleOrder) {
    GameObject& object = world.CreateObject("card");
    object.AddComponent<Recorder>(journal, "a");
    // AddComponent runs these two hooks before it returns; Start waits for the first tick.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    Tick();
    Tick();
    // Called between ticks, so the third tick has no Update or LateUpdate for the object and just
    // runs its final hooks.
    GameObject::Destroy(object);
    Tick();
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(GameObjectTest, ComponentOnInactiveObjectAwakesButIsNotEnabledOrUpdated) {
    GameObject& object = world.CreateObject("hidden");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    Tick();
    // Awake does not depend on being active. OnEnable and Start are held back until the object is
    // switched on.
    EXPECT_EQ(journal, (Journal{"a.Awake"}));
    object.SetActive(true);
    Tick();
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsParentsAndDrivesEnableDisable) {
    GameObject& root = world.CreateObject("root");
    GameObject& child = root.CreateChild("child");
    GameObject& grandchild = child.CreateChild("grandchild");
    grandchild.AddComponent<Recorder>(journal, "g");
    journal.clear();

    root.SetActive(false);
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    // ActiveSelf is the object's own switch and does not change with its parents;
    // ActiveInHierarchy needs the switch of each ancestor on as well.
    EXPECT_TRUE(grandchild.ActiveSelf());
    child.SetActive(false);  // hidden already: no second OnDisable
    root.SetActive(true);    // still hidden by child
    EXPECT_EQ(journal, (Journal{"g.OnDisable"}));
    child.SetActive(true);
    EXPECT_TRUE(grandchild.ActiveInHierarchy());
    // The hooks follow changes of the effective state, so four SetActive calls give one OnDisable
    // and one OnEnable.
    EXPECT_EQ(journal, (Journal{"g.OnDisable", "g.OnEnable"}));
}

TEST_F(GameObjectTest, DisablingAComponentStopsItsUpdatesButNotItsObject) {
    GameObject& object = world.CreateObject("o");
    Recorder& a = object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Recorder>(journal, "b");
    Tick();
    journal.clear();
    // OnDisable runs inside this call, ahead of the next tick, and the other component on the
    // object carries on.
    a.SetEnabled(false);
    Tick();
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "b.Update", "b.LateUpdate"}));
}

TEST_F(GameObjectTest, MovingUnderAnInactiveParentDisables) {
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& object = world.CreateObject("o");
    object.AddComponent<Recorder>(journal, "a");
    journal.clear();
    // A change of parent counts as a change of activity, with the hooks run at once and no tick
    // needed. A null parent makes the object a root again, which enables it.
    object.GetTransform().SetParent(&hidden.GetTransform());
    object.GetTransform().SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(GameObjectTest, DestroyMarksAtOnceAndFreesAtTheEndOfTheTick) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = parent.CreateChild("child");
    Recorder& recorder = child.AddComponent<Recorder>(journal, "c");
    auto parentHandle = HandleOf(parent);
    auto recorderHandle = HandleOf(recorder);
    // Destroys its own parent, and so itself, from inside its Update. That is allowed because the
    // objects stay in memory until the tick ends.
    recorder.onUpdate = [](Recorder& self) { GameObject::Destroy(*self.Object().Parent()); };
    journal.clear();

    Tick();
    EXPECT_TRUE(parentHandle.IsDestroyed());
    EXPECT_TRUE(recorderHandle.IsDestroyed());
    // Destroyed during Update: no LateUpdate; its hooks ran at the end of that tick.
    EXPECT_EQ(journal, (Journal{"c.Start", "c.Update", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

TEST_F(GameObjectTest, DestroyedObjectIsStillThereUntilTheTickEnds) {
    GameObject& object = world.CreateObject("o");
    Recorder& other = world.CreateObject("other").AddComponent<Recorder>(journal, "x");
    // Between Destroy and the end of the tick the object is in two states: references to it still
    // work and the scene still counts it as a root, but IsDestroyed is true and Find passes over
    // it.
    other.onUpdate = [&](Recorder&) {
        GameObject::Destroy(object);
        GameObject::Destroy(object);  // a second call does nothing
        EXPECT_EQ(object.Name(), "o");
        EXPECT_TRUE(object.IsDestroyed());
        EXPECT_EQ(world.Find("o"), nullptr);
        EXPECT_EQ(world.ActiveScene().RootCount(), 2u);
    };
    Tick();
    EXPECT_EQ(world.ActiveScene().RootCount(), 1u);
}

TEST_F(GameObjectTest, DestroyingAComponentRemovesOnlyIt) {
    GameObject& object = world.CreateObject("o");
    Recorder& a = object.AddComponent<Recorder>(journal, "a");
    object.AddComponent<Recorder>(journal, "b");
    GameObject::Destroy(a);
    // The count still includes the destroyed component until the tick ends, while GetComponent
    // already skips it and answers with the second one.
    EXPECT_EQ(object.ComponentCount(), 2u);
    EXPECT_EQ(object.GetComponent<Recorder>()->label, "b");
    Tick();
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_FALSE(object.IsDestroyed());
}

TEST_F(GameObjectTest, OnDestroyMayDestroyMoreInTheSamePass) {
    GameObject& first = world.CreateObject("first");
    GameObject& second = world.CreateObject("second");
    second.AddComponent<Recorder>(journal, "s");
    // This runs while the tick is already freeing objects, so the list of things to free can grow
    // during the pass. One Tick has to clear both roots, not leave the second for the next.
    first.AddComponent<Recorder>(journal, "f").onDestroy = [&](Recorder&) {
        GameObject::Destroy(second);
    };
    GameObject::Destroy(first);
    Tick();
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

TEST_F(GameObjectTest, ChildDestroyedBeforeItsParentInOneTickIsFreedOnce) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(journal, "c");
    journal.clear();
    // The child is marked on its own and then again through its parent, yet its hooks must run
    // once and it must be freed once.
    GameObject::Destroy(child);
    GameObject::Destroy(parent);
    Tick();
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

TEST_F(GameObjectTest, EmptyHandleCountsAsDestroyed) {
    ObjectHandle<GameObject> empty;
    EXPECT_TRUE(empty.IsDestroyed());
    // A handle can be tested like a pointer, so false covers both a destroyed object and a handle
    // that never had one.
    EXPECT_FALSE(empty);
}

TEST_F(GameObjectTest, HookExceptionIsLoggedWithObjectAndComponentAndTheGameGoesOn) {
    LogCapture capture;
    GameObject& board = world.CreateObject("Board");
    // Throws from Update, and the failure stays inside that one hook: the other component still
    // updates, and the throwing one still gets its LateUpdate.
    board.AddComponent<Recorder>(journal, "a").onUpdate = [](Recorder&) {
        throw std::runtime_error("no card");
    };
    board.AddComponent<Recorder>(journal, "b");
    journal.clear();
    Tick();
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "b.Start", "b.Update", "a.LateUpdate",
                                "b.LateUpdate"}));
    // The log entry names the hook, the full component type and the object, enough to find the
    // culprit.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Update of engine::test::Recorder on 'Board'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no card"));
}

TEST_F(GameObjectTest, MessagesReachHandlersOfTheObjectOrTheSubtree) {
    GameObject& root = world.CreateObject("root");
    root.AddComponent<Recorder>(journal, "r");
    GameObject& child = root.CreateChild("child");
    child.AddComponent<Recorder>(journal, "c");
    journal.clear();

    root.SendMessage("OnSpawn");
    EXPECT_EQ(journal, (Journal{"r.OnSpawn"}));
    // Reaches the object itself first and then its children, whereas SendMessage stops at the
    // object.
    root.BroadcastMessage("OnSpawn");
    EXPECT_EQ(journal, (Journal{"r.OnSpawn", "r.OnSpawn", "c.OnSpawn"}));
    root.BroadcastMessage("OnDespawn");  // no handler: not an error
    EXPECT_EQ(journal.size(), 3u);
}

// Naming itself as the template argument gives the class its copying, which Instantiate relies on.
class Marker : public Cloneable<Marker> {
  public:
    int value = 0;
};

// Derives from Component directly and so has no way to be copied: Instantiate leaves it out with a
// warning.
class NotCopyable : public Component {};

TEST_F(GameObjectTest, SearchesFindByNameTagAndTypeSkippingInactiveAndTemplates) {
    // Three objects share the name "target": one inactive, one template and one active child. The
    // values 1, 2 and 3 show which of them a search found.
    GameObject& hidden = world.CreateObject("target");
    hidden.SetActive(false);
    hidden.AddComponent<Marker>().value = 1;
    world.ActiveScene().CreateTemplate("target").AddComponent<Marker>().value = 2;
    GameObject& shown = world.CreateObject("holder").CreateChild("target");
    shown.SetTag("Card");
    shown.AddComponent<Marker>().value = 3;

    EXPECT_EQ(world.Find("target"), &shown);
    EXPECT_EQ(world.FindWithTag("Card"), &shown);
    EXPECT_EQ(world.FindAllWithTag("Card").size(), 1u);
    EXPECT_EQ(world.FindComponent<Marker>()->value, 3);
    // Passing true lets inactive objects in but still not templates, so the hidden one with value
    // 1 is found and the list below has two entries, not three.
    EXPECT_EQ(world.FindComponent<Marker>(true)->value, 1);
    EXPECT_EQ(world.FindComponents<Marker>(true).size(), 2u);
    EXPECT_EQ(world.Find("nothing"), nullptr);
}

TEST_F(GameObjectTest, TemplateIsDormantAndItsCloneWakesAfterTheWholeTreeIsCopied) {
    GameObject& card = world.ActiveScene().CreateTemplate("Card");
    card.SetTag("Card");
    card.GetTransform().SetLocalPosition({1, 2, 3});
    // The label is copied along with the component. The template itself stays silent, so entries
    // marked "copy" come from the clone.
    card.AddComponent<Recorder>(journal, "copy");
    card.CreateChild("frame").AddComponent<Recorder>(journal, "frame");
    card.AddComponent<NotCopyable>();
    Tick();
    EXPECT_TRUE(journal.empty());

    LogCapture capture;
    GameObject& parent = world.CreateObject("board");
    GameObject& copy = world.Instantiate(card, &parent);
    // Hooks run for the parent before its child.
    EXPECT_EQ(journal, (Journal{"copy.Awake", "copy.OnEnable", "frame.Awake", "frame.OnEnable"}));
    EXPECT_EQ(copy.Name(), "Card");
    EXPECT_EQ(copy.Tag(), "Card");
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    // Stops the test here if the child is missing.
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1u);
    EXPECT_NE(copy.GetComponent<Recorder>(), card.GetComponent<Recorder>());
    EXPECT_EQ(copy.GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "NotCopyable"));

    // The copy's message handlers call the copy.
    journal.clear();
    copy.SendMessage("OnSpawn");
    EXPECT_EQ(journal, (Journal{"copy.OnSpawn"}));
}

TEST_F(GameObjectTest, CloneOfInactiveObjectStaysInactiveAndDestroyingCopyLeavesOriginal) {
    GameObject& original = world.CreateObject("o");
    original.AddComponent<Recorder>(journal, "o");
    // Switched off after the recorder was added, so the original has had its own Awake, which the
    // next line clears away. The copy takes over the inactive state and gets Awake without
    // OnEnable.
    original.SetActive(false);
    journal.clear();
    GameObject& copy = world.Instantiate(original);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(journal, (Journal{"o.Awake"}));
    auto originalHandle = HandleOf(original);
    GameObject::Destroy(copy);
    Tick();
    EXPECT_FALSE(originalHandle.IsDestroyed());
    EXPECT_EQ(originalHandle->Name(), "o");
}

// Names both itself and its base, so a copy is made as a Derived and keeps the value held in
// Marker.
class Derived : public Cloneable<Derived, Marker> {};
// Inherits the copying of Marker, which would produce a bare Marker. Instantiate notices the
// mismatch, logs an error and leaves the component out, so the copy below has one component, not
// two.
class ForgotToName : public Marker {};

TEST_F(GameObjectTest, CloneCopiesDerivedTypesAndRefusesToSlice) {
    LogCapture capture;
    GameObject& original = world.CreateObject("o");
    original.AddComponent<Derived>().value = 7;
    original.AddComponent<ForgotToName>();
    GameObject& copy = world.Instantiate(original);
    ASSERT_NE(copy.GetComponent<Derived>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Derived>()->value, 7);
    EXPECT_EQ(copy.ComponentCount(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "ForgotToName"));
}

TEST_F(GameObjectTest, PrefabIsBuiltOnceAndInstantiatedByPath) {
    int builds = 0;
    // The builder fills in a template the first time the path is needed; later calls clone that
    // template, so two instances leave the count at 1.
    world.Prefabs().Register("Templates/Card", [&](GameObject& prefab) {
        ++builds;
        prefab.AddComponent<Marker>().value = 5;
    });
    GameObject* first = world.Instantiate("Templates/Card");
    GameObject* second = world.Instantiate("Templates/Card");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(builds, 1);
    // The name is the last part of the path.
    EXPECT_EQ(first->Name(), "Card");
    EXPECT_EQ(second->GetComponent<Marker>()->value, 5);
    EXPECT_TRUE(world.Prefabs().Load("Templates/Card")->IsTemplate());
    EXPECT_TRUE(world.Prefabs().Has("Templates/Card"));
    EXPECT_FALSE(world.Prefabs().Has("Templates/Missing"));

    LogCapture capture;
    // An unknown path gives null and a logged error rather than an exception, so callers have to
    // check the result.
    EXPECT_EQ(world.Instantiate("Templates/Missing"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Templates/Missing"));
}

}  // namespace
}  // namespace engine
