/*
 * Builds the ad test screen from code, with small helpers that each place one kind of element on
 * the canvas. The Test component is made before the buttons, whose clicks call straight into it,
 * and is then given the result text and the two mark images it is to work on. The scene owns all
 * of these, and Test only borrows the pointers.
 */
#include "scenes/AdTestScene.h"

#include <functional>
#include <string>

#include "ads/MainThreadDispatcher.h"
#include "ads/Test.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kBackground{0.16f, 0.18f, 0.22f, 1.0f};
constexpr Color kButtonColor{0.25f, 0.45f, 0.75f, 1.0f};
// Set 150 apart, buttons 110 high leave a gap of 40 between them.
constexpr Vec2 kButtonSize{400.0f, 110.0f};
constexpr Vec2 kMarkSize{80.0f, 80.0f};

/// A UI element centred `offset` away from the middle of its parent, in reference pixels.
GameObject& Place(GameObject& parent, std::string name, Vec2 offset, Vec2 size) {
    // The name is moved into the child, so a caller that still needs its string passes a copy, as
    // AddButton does.
    GameObject& element = parent.CreateChild(std::move(name));
    auto& rect = element.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return element;
}

engine::Text& AddText(GameObject& parent, std::string name, Vec2 offset, Vec2 size,
                      std::string value) {
    auto& text = Place(parent, std::move(name), offset, size).AddComponent<engine::Text>();
    text.SetText(std::move(value));
    text.SetFontSize(36);
    text.SetAlignment(engine::TextAlignment::Center);
    text.SetColor(Color::White());
    return text;
}

/// A button captioned with the name of the Test operation it calls.
void AddButton(GameObject& canvas, const std::string& name, float y,
               std::function<void()> onClick) {
    GameObject& object = Place(canvas, name, {0.0f, y}, kButtonSize);
    object.AddComponent<engine::Image>().SetColor(kButtonColor);
    auto& button = object.AddComponent<engine::Button>();
    // "Banner" is traced as "Test.Banner".
    button.SetTraceName("Test." + name);
    button.onClick.AddListener(std::move(onClick));
    // A child of the button with the button's own size and no offset, so the caption is centred on
    // it.
    AddText(object, "Text", {0.0f, 0.0f}, kButtonSize, name);
}

/// A ready mark with its caption beside it.
engine::Image& AddMark(GameObject& canvas, const std::string& name, const std::string& caption,
                       float x) {
    // The mark covers -300 to -220 in height and its caption, 50 high around -340, ends at -315,
    // which leaves 15 between them.
    auto& mark = Place(canvas, name, {x, -260.0f}, kMarkSize).AddComponent<engine::Image>();
    AddText(canvas, name + " caption", {x, -340.0f}, {240.0f, 50.0f}, caption);
    return mark;
}

}  // namespace

void AdTestScene::Build(engine::Scene& scene) {
    scene.CreateObject("Main Camera")
        .AddComponent<engine::Camera>()
        .SetBackgroundColor(kBackground);
    scene.CreateObject("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& test = scene.CreateObject("Test").AddComponent<Test>();
    // The capture refers to the component itself and not to the local name, so it still holds
    // after Build has returned.
    AddButton(canvas, "Banner", 300.0f, [&test] { test.Banner(); });
    AddButton(canvas, "Interstitial", 150.0f, [&test] { test.Interstitial(); });
    AddButton(canvas, "Rewarded", 0.0f, [&test] { test.Rewarded(); });
    test.text = &AddText(canvas, "Result", {0.0f, -140.0f}, {640.0f, 60.0f}, "");
    test.r = &AddMark(canvas, "r", "Rewarded", -150.0f);
    test.i = &AddMark(canvas, "i", "Interstitial", 150.0f);
}
