// Small builders for the game screens' UI: placed rectangles, labels, panels and buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vec2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class TextureStore;
}  // namespace engine

class RippleButton;

namespace UiParts {

/// The UI sprites of assets/ui by file name ("panel" for ui/panel.png); an empty sprite
/// without textures (headless runs that draw nothing).
engine::Sprite Sprite(engine::TextureStore* textures, const std::string& name);

/// A child centred `offset` (reference pixels, y up) from the middle of its parent.
engine::RectTransform& Place(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                             engine::Vec2 size);
/// A child stretched over the whole of its parent.
engine::RectTransform& Stretch(engine::GameObject& parent, std::string name);

engine::Text& AddLabel(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                       engine::Vec2 size, std::string text, int fontSize, engine::Color color);
engine::Image& AddImage(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                        engine::Vec2 size, const engine::Sprite& sprite, engine::Color color);
/// Makes `object`, stretched over the screen, take every tap that no button over it takes,
/// so that nothing under a popup can be pressed.
void BlockTapsBelow(engine::GameObject& object);
/// A light panel with its title on a dark header.
engine::GameObject& AddPanel(engine::GameObject& parent, engine::TextureStore* textures,
                             std::string name, engine::Vec2 size, std::string title);

/// A button listed and pressed by `traceName` ("Owner.Operation").
struct ButtonLook {
    engine::Vec2 offset;
    engine::Vec2 size;
    engine::Color color;
};
/// A captioned rounded button.
RippleButton& AddButton(engine::GameObject& parent, engine::TextureStore* textures,
                        const std::string& traceName, const ButtonLook& look, std::string caption,
                        std::function<void()> onClick);
/// A round icon button: the icon of assets/ui ("icon_pause") on a coloured disc.
RippleButton& AddIconButton(engine::GameObject& parent, engine::TextureStore* textures,
                            const std::string& traceName, const ButtonLook& look,
                            const std::string& icon, std::function<void()> onClick);

}  // namespace UiParts
