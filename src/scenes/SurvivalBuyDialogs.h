// The Survival screen's shop: three buy dialogs and the buttons that open and close them.
#pragma once

namespace engine {
class GameObject;
class TextureStore;
}  // namespace engine

class SurvivalModeScene;

namespace SurvivalBuyDialogs {

/// Builds the hint, time and shuffle dialogs on `canvas` (hidden, each with its two clips),
/// their opening buttons beside the board and the six offers, and wires them to `screen`.
void Build(engine::GameObject& canvas, engine::TextureStore* textures, SurvivalModeScene& screen);

}  // namespace SurvivalBuyDialogs
