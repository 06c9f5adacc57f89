// The frame's draw list: what is in it and in which order.
#include "engine/render/RenderList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiRig.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessTextureStore.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

// Tests fill the world with tagged sprites and named labels, build the draw list, and compare the
// tags or names in drawing order. The camera is part of the fixture because the world's items are
// drawn only when there is one.
class RenderListTest : public ::testing::Test, protected test::UiRig {
  protected:
    RenderListTest() {
        store.Add("atlas.png", 100, 100);
        camera.SetBackgroundColor(Color::Blue());
    }

    /// A sprite whose texture rectangle's x tells the items apart.
    SpriteRenderer& AddSprite(float tag, int layer, int order, float z) {
        GameObject& object = world.CreateObject("sprite");
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        auto& sprite = object.AddComponent<SpriteRenderer>();
        // The tag is carried in the source rectangle because that reaches the draw item unchanged,
        // while the item is not traced back to its object. All sprites share one texture, so it
        // could not tell them apart.
        sprite.SetSprite({"s", store.Load("atlas.png"), {tag, 0.0f, 1.0f, 1.0f}});
        sprite.SetSortingLayer(layer);
        sprite.SetOrderInLayer(order);
        return sprite;
    }
    /// The tags of the sprites drawn, in order.
    std::vector<float> SpriteTags() const {
        // Builds a fresh list from the world on each call, so changes made just before are seen.
        // Items of other kinds are skipped.
        std::vector<float> tags;
        for (const DrawItem& item : RenderList::Build(world).Items()) {
            if (const auto* sprite = std::get_if<SpriteDraw>(&item)) {
                tags.push_back(sprite->sourceRect.x);
            }
        }
        return tags;
    }
    /// A text element whose string names it, under `parent`.
    Text& AddLabel(GameObject& parent, std::string name) {
        // The name is used twice, for the object and for the text. The element must be made first,
        // as the string is moved away afterwards.
        auto& text =
            AddElement(parent, name, {0.5f, 0.5f}, {10.0f, 10.0f}).Object().AddComponent<Text>();
        text.SetText(std::move(name));
        return text;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const DrawItem& item : RenderList::Build(world).Items()) {
            if (const auto* text = std::get_if<TextDraw>(&item)) {
                labels.push_back(text->text);
            }
        }
        return labels;
    }

    HeadlessTextureStore store;
    // Enabled from the start; a test that wants no camera disables it.
    Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
};

// Layer -1 puts 6 first in spite of its high order. In layer 0, 4 leads with order -1, then the
// three with order 5 follow: 3 as the farthest, then 2 and 5 in the order found. 1 comes last with
// layer 1.
TEST_F(RenderListTest, WorldItemsGoByLayerThenOrderThenDepthThenSearchOrder) {
    AddSprite(1, 1, 0, 0.0f);
    AddSprite(2, 0, 5, 0.0f);
    AddSprite(3, 0, 5, 2.0f);  // farther than 2: drawn before it
    AddSprite(4, 0, -1, 0.0f);
    AddSprite(5, 0, 5, 0.0f);  // ties with 2: after it, as found later
    AddSprite(6, -1, 9, 0.0f);
    EXPECT_EQ(SpriteTags(), (std::vector<float>{6, 4, 3, 2, 5, 1}));
}

TEST_F(RenderListTest, InactiveObjectsAndDisabledComponentsAreLeftOut) {
    // Three ways to be hidden are covered: a disabled component, an inactive object, and an active
    // object under an inactive parent.
    AddSprite(1, 0, 0, 0.0f).SetEnabled(false);
    AddSprite(2, 0, 0, 0.0f).Object().SetActive(false);
    AddSprite(3, 0, 0, 0.0f);
    AddLabel(canvas.Object(), "shown");
    AddLabel(canvas.Object(), "disabled").SetEnabled(false);
    GameObject& hiddenPanel = AddElement("hidden", {0.5f, 0.5f}, {10.0f, 10.0f}).Object();
    AddLabel(hiddenPanel, "under a hidden panel");
    // Done after the label was added. The label's own object is never switched off, so leaving it
    // out depends on looking at its parents.
    hiddenPanel.SetActive(false);
    EXPECT_EQ(SpriteTags(), (std::vector<float>{3}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderListTest, TheUiIsDrawnOverTheWorldInHierarchyOrder) {
    GameObject& panel = AddLabel(canvas.Object(), "panel").Object();
    AddLabel(panel, "panel child");
    AddLabel(canvas.Object(), "sibling");
    // Added after the sibling but expected before it: a panel's whole subtree is drawn before the
    // next element beside the panel, whatever the order of creation.
    AddLabel(panel, "panel second child");
    // A high layer and order sort a sprite among world items only and must not lift it above the
    // UI.
    AddSprite(1, 100, 100, 0.0f);
    const auto items = RenderList::Build(world).Items();
    // Four labels and one sprite. The check is fatal because the next line reads the first item.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<SpriteDraw>(items.front()));
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"panel", "panel child", "panel second child", "sibling"}));
}

TEST_F(RenderListTest, CanvasesGoBySortingOrderAndNestedOnesWithTheirOuterCanvas) {
    GameObject& popupRoot = world.CreateObject("popup");
    // A canvas on a root object of its own, sorted as a whole against the rig's canvas. It is
    // created later but goes first because of its lower order.
    popupRoot.AddComponent<Canvas>().SetSortingOrder(-1);
    AddLabel(popupRoot, "behind");
    AddLabel(canvas.Object(), "front");
    GameObject& nested = AddElement("nested", {0.5f, 0.5f}, {10.0f, 10.0f}).Object();
    // If nested canvases were sorted with the outer ones, -5 would put this label before all the
    // others. It must stay at its place in the hierarchy, between \"front\" and \"last\".
    nested.AddComponent<Canvas>().SetSortingOrder(-5);
    AddLabel(nested, "nested");
    AddLabel(canvas.Object(), "last");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"behind", "front", "nested", "last"}));
}

TEST_F(RenderListTest, WithoutACameraOnlyTheUiIsDrawn) {
    AddSprite(1, 0, 0, 0.0f);
    LineRenderer& line = world.CreateObject("line").AddComponent<LineRenderer>();
    line.SetPoints({{0.0f, 0.0f}, {1.0f, 1.0f}});
    AddLabel(canvas.Object(), "ui");
    // The sprite, the line and the label.
    EXPECT_EQ(RenderList::Build(world).Items().size(), 3u);
    EXPECT_EQ(RenderList::Build(world).ClearColor(), Color::Blue());
    // A disabled camera counts as none. The sprite and the line drop out, and the clear colour
    // becomes black instead of the camera's blue.
    camera.SetEnabled(false);
    const RenderList list = RenderList::Build(world);
    EXPECT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.ClearColor(), Color::Black());
}

TEST_F(RenderListTest, TheRecordingRendererKeepsTheLastFrame) {
    RecordingRenderer recorder;
    loop.SetRenderer(&recorder);
    Text& label = AddLabel(canvas.Object(), "one");
    driver.RunFrames(1);
    label.SetText("two");
    driver.RunFrames(1);
    // The recorder is local to this test while the loop belongs to the fixture and outlives it, so
    // the loop must not keep the pointer.
    loop.SetRenderer(nullptr);
    // Both frames are counted, but only the items of the second are kept, so the list holds one
    // label and not two.
    EXPECT_EQ(recorder.FramesRendered(), 2u);
    ASSERT_EQ(recorder.LastFrame().Items().size(), 1u);
    EXPECT_EQ(std::get<TextDraw>(recorder.LastFrame().Items()[0]).text, "two");
}

}  // namespace
}  // namespace engine
