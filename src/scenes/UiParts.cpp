/*
 * Makes the pieces from which the scenes' UI is put together. The larger ones rest on the smaller:
 * Place creates the child object and its rectangle, AddImage and AddLabel put a picture or a text
 * on it, and the panels and buttons combine these. The builders return the component or object
 * just made, so that the caller can adjust it further. Textures are optional throughout: without
 * them the same objects arise, with plain colours for pictures.
 */
#include "scenes/UiParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/render/TextureStore.h"
#include "framework/RippleButton.h"
#include "scenes/ScenePalette.h"

namespace UiParts {

namespace {

constexpr float kTitleHeight = 70.0f;
constexpr int kTitleFont = 40;
constexpr float kIconShare = 0.62f;  // of the button's size, so the disc shows round it

}  // namespace

// A missing store and a file that does not load end the same way: the sprite has its name but no
// texture, which AddImage checks for. Otherwise the rectangle covers the whole texture.
engine::Sprite Sprite(engine::TextureStore* textures, const std::string& name) {
    engine::Sprite sprite;
    sprite.name = name;
    if (textures == nullptr) {
        return sprite;
    }
    sprite.texture = textures->Load("ui/" + name + ".png");
    if (sprite.texture != nullptr) {
        sprite.rect = {0.0f, 0.0f, static_cast<float>(sprite.texture->width),
                       static_cast<float>(sprite.texture->height)};
    }
    return sprite;
}

// Leaves the anchors and the pivot as the engine sets them; a caller that needs others changes
// them on the returned rectangle, as Stretch does.
engine::RectTransform& Place(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                             engine::Vec2 size) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect;
}

engine::RectTransform& Stretch(engine::GameObject& parent, std::string name) {
    auto& rect = Place(parent, std::move(name), {0.0f, 0.0f}, {0.0f, 0.0f});
    // With the anchors on opposite corners of the parent, the size counts as a difference from the
    // parent's, so the zero size above means exactly as large.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    return rect;
}

engine::Text& AddLabel(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                       engine::Vec2 size, std::string text, int fontSize, engine::Color color) {
    auto& label =
        Place(parent, std::move(name), offset, size).Object().AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetColor(color);
    return label;
}

engine::Image& AddImage(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                        engine::Vec2 size, const engine::Sprite& sprite, engine::Color color) {
    auto& image =
        Place(parent, std::move(name), offset, size).Object().AddComponent<engine::Image>();
    // Without a texture the image stays a flat rectangle in `color`. AddPanel relies on this when
    // it passes an empty sprite.
    if (sprite.HasTexture()) {
        image.SetSprite(sprite);
    }
    image.SetColor(color);
    return image;
}

// The button has no listener: it takes the tap and does nothing, so what lies beneath never gets
// it. The button needs a picture as the area to hit, so an object without one gets a fully
// transparent one; an existing picture keeps its look.
void BlockTapsBelow(engine::GameObject& object) {
    if (object.GetComponent<engine::Image>() == nullptr) {
        object.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    // Unnamed: no trace lists it and no script presses it.
    object.AddComponent<engine::Button>();
}

engine::GameObject& AddPanel(engine::GameObject& parent, engine::TextureStore* /*textures*/,
                             std::string name, engine::Vec2 size, std::string title) {
    // Plain rectangles: crisp at any size, and exactly the hole the overlay leaves.
    engine::GameObject& panel = AddImage(parent, std::move(name), {0.0f, 0.0f}, size,
                                         engine::Sprite{}, ScenePalette::kPanel)
                                    .Object();
    // The header lies inside the panel, against its top edge: for a height of 380 its centre is at
    // 155 and it spans 120 to 190. Content has to stay below that.
    engine::GameObject& header =
        AddImage(panel, "Header", {0.0f, size.y / 2.0f - kTitleHeight / 2.0f},
                 {size.x, kTitleHeight}, engine::Sprite{}, ScenePalette::kBar)
            .Object();
    // 160 narrower than the panel, which keeps 80 free on either side of the title.
    AddLabel(header, "Title", {0.0f, 0.0f}, {size.x - 160.0f, kTitleHeight}, std::move(title),
             kTitleFont, ScenePalette::kText)
        .SetBold(true);
    return panel;
}

namespace {

RippleButton& MakeButton(engine::GameObject& object, const std::string& traceName,
                         std::function<void()> onClick) {
    auto& button = object.AddComponent<RippleButton>();
    button.SetTraceName(traceName);
    // An empty callback is allowed and adds no listener, as calling an empty std::function would
    // throw.
    if (onClick) {
        button.onClick.AddListener(std::move(onClick));
    }
    return button;
}

}  // namespace

// The trace name is also the name of the object. The child must stay "Caption", because
// StatisticsDialog finds the text by that name to change it.
RippleButton& AddButton(engine::GameObject& parent, engine::TextureStore* textures,
                        const std::string& traceName, const ButtonLook& look, std::string caption,
                        std::function<void()> onClick) {
    engine::GameObject& object =
        AddImage(parent, traceName, look.offset, look.size, Sprite(textures, "button"), look.color)
            .Object();
    AddLabel(object, "Caption", {0.0f, 2.0f}, look.size, std::move(caption), 30,
             ScenePalette::kText)
        .SetBold(true);
    return MakeButton(object, traceName, std::move(onClick));
}

RippleButton& AddIconButton(engine::GameObject& parent, engine::TextureStore* textures,
                            const std::string& traceName, const ButtonLook& look,
                            const std::string& icon, std::function<void()> onClick) {
    engine::GameObject& object =
        AddImage(parent, traceName, look.offset, look.size, Sprite(textures, "button"), look.color)
            .Object();
    // Scaled on each axis by itself, so the icon takes the button's proportions: 37.2 square on a
    // button of 60 by 60.
    const engine::Vec2 iconSize{look.size.x * kIconShare, look.size.y * kIconShare};
    AddImage(object, "Icon", {0.0f, 2.0f}, iconSize, Sprite(textures, icon),
             engine::Color::White());
    return MakeButton(object, traceName, std::move(onClick));
}

}  // namespace UiParts
