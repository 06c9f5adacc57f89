// Buttons under the pointer: which one is hit, what it runs, and how it looks meanwhile.
#include "engine/render/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiRig.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/ScrollView.h"

namespace engine {
namespace {

class ButtonTest : public ::testing::Test, protected test::UiRig {
  protected:
    ButtonTest() { loop.SetInput(&dispatcher); }

    /// A 100 x 50 button centred at `position` from the canvas centre, noting its clicks.
    Button& AddButton(GameObject& parent, std::string name, Vec2 position) {
        RectTransform& rect = AddElement(parent, name, {0.5f, 0.5f}, {100.0f, 50.0f}, position);
        rect.Object().AddComponent<Image>();
        Button& button = rect.Object().AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    Button& AddButton(std::string name, Vec2 position) {
        return AddButton(canvas.Object(), std::move(name), position);
    }
    void Tap(float x, float y) {
        Push(PointerAction::Down, x, y);
        Push(PointerAction::Up, x, y);
    }
    void Push(PointerAction action, float x, float y) {
        input.Push(PointerEvent{action, {x, y}, PointerDevice::Mouse, 0});
        driver.RunFrames(1);
    }

    Input input;
    PointerDispatcher dispatcher{input, world};
    std::vector<std::string> clicks;
};

TEST_F(ButtonTest, TheLaterOfTwoOverlappingButtonsIsClicked) {
    // Screen rects: back (300..500, 250..350), front shifted 40 px right.
    AddButton("back", {0.0f, 0.0f});
    AddButton("front", {20.0f, 0.0f});
    Tap(400.0f, 300.0f);  // over both
    Tap(310.0f, 300.0f);  // over the back one only
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));
}

TEST_F(ButtonTest, AHigherCanvasIsOnTopWhateverTheSearchOrder) {
    AddButton("hud", {0.0f, 0.0f});
    GameObject& laterRoot = world.CreateObject("later canvas");
    laterRoot.AddComponent<Canvas>().SetReferenceResolution({400.0f, 300.0f});
    AddButton(laterRoot, "later", {0.0f, 0.0f});
    Tap(400.0f, 300.0f);
    canvas.SetSortingOrder(1);
    Tap(400.0f, 300.0f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"later", "hud"}));
}

TEST_F(ButtonTest, ANestedCanvasCountsWithTheCanvasItIsDrawnWith) {
    GameObject& nested = AddElement("nested", {0.5f, 0.5f}, {400.0f, 300.0f}).Object();
    nested.AddComponent<Canvas>().SetSortingOrder(5);  // drawn with the outer canvas
    AddButton(nested, "nested", {0.0f, 0.0f});
    GameObject& laterRoot = world.CreateObject("later canvas");
    laterRoot.AddComponent<Canvas>().SetReferenceResolution({400.0f, 300.0f});
    AddButton(laterRoot, "later", {0.0f, 0.0f});
    Tap(400.0f, 300.0f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"later"}));
}

TEST_F(ButtonTest, AnInteractableLessButtonLetsTheOneBelowBeClicked) {
    AddButton("back", {0.0f, 0.0f});
    AddButton("front", {0.0f, 0.0f}).SetInteractable(false);
    Tap(400.0f, 300.0f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"back"}));
}

TEST_F(ButtonTest, ReleasingElsewhereIsNoClick) {
    AddButton("only", {0.0f, 0.0f});
    Push(PointerAction::Down, 400.0f, 300.0f);
    Push(PointerAction::Up, 100.0f, 100.0f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, TheGraphicShowsTheButtonsState) {
    Button& button = AddButton("only", {0.0f, 0.0f});
    const Image& image = *button.Object().GetComponent<Image>();
    driver.RunFrames(1);
    EXPECT_EQ(image.Tint(), button.NormalColor());
    Push(PointerAction::Down, 400.0f, 300.0f);
    EXPECT_TRUE(button.Pressed());
    EXPECT_EQ(image.Tint(), button.PressedColor());
    Push(PointerAction::Up, 400.0f, 300.0f);
    EXPECT_EQ(image.Tint(), button.NormalColor());
    button.SetInteractable(false);
    driver.RunFrames(1);
    EXPECT_EQ(image.Tint(), button.DisabledColor());
}

TEST_F(ButtonTest, OnlyThePartInsideAScrollViewIsHit) {
    // A viewport over the top half of the canvas; the button straddles its bottom edge.
    RectTransform& viewport = AddElement("viewport", {0.5f, 1.0f}, {400.0f, 150.0f});
    viewport.Object().AddComponent<ScrollView>();
    AddElement(viewport.Object(), "content", {0.5f, 1.0f}, {400.0f, 150.0f});
    GameObject& content = viewport.GetTransform().GetChild(0).Object();
    AddButton(content, "item", {0.0f, -75.0f});  // on the screen y 250..350
    Tap(400.0f, 310.0f);                         // below the viewport
    EXPECT_TRUE(clicks.empty());
    Tap(400.0f, 290.0f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"item"}));
}

struct DragCase {
    bool inScrollView;
    float stray;  // screen pixels the pointer moves away before coming back
    bool clicked;
};

class ButtonDragTest : public ButtonTest, public ::testing::WithParamInterface<DragCase> {};

// A press that wanders and comes back to the button: inside a scroll view a wander past the
// threshold was a drag of the list and must not pick the entry it started on.
TEST_P(ButtonDragTest, ADragPastTheThresholdClicksNothingInsideAScrollView) {
    GameObject* parent = &canvas.Object();
    if (GetParam().inScrollView) {
        RectTransform& viewport = AddElement("viewport", {0.5f, 0.5f}, {400.0f, 300.0f});
        viewport.Object().AddComponent<ScrollView>();
        parent = &AddElement(viewport.Object(), "content", {0.5f, 1.0f}, {400.0f, 300.0f}).Object();
    }
    AddButton(*parent, "item", {});
    const float x = 400.0f;
    Push(PointerAction::Down, x, 300.0f);
    Push(PointerAction::Move, x + GetParam().stray, 300.0f);
    Push(PointerAction::Up, x, 300.0f);
    EXPECT_EQ(clicks.size(), GetParam().clicked ? 1u : 0u);
    Tap(x, 300.0f);
    EXPECT_EQ(clicks.size(), GetParam().clicked ? 2u : 1u) << "the next tap clicks again";
}

INSTANTIATE_TEST_SUITE_P(
    Strays, ButtonDragTest,
    ::testing::Values(DragCase{true, 0.0f, true},
                      DragCase{true, PointerDispatcher::kDragThreshold, true},
                      DragCase{true, PointerDispatcher::kDragThreshold + 1.0f, false},
                      DragCase{true, -40.0f, false}, DragCase{false, 40.0f, true}));

}  // namespace
}  // namespace engine
