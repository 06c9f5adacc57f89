// The game screen's frame host: the dimming overlay and the four popups over the board.
#pragma once

namespace engine {
class GameObject;
class TextureStore;
}  // namespace engine

class GameManager;
class HUD1;

namespace GamePopups {

/// Builds "HUD1" stretched over `canvas`, with its SuperImage overlay and the pause, lose,
/// yes/no and change-theme popups below it, hidden; an AutoAssignFields fills HUD1's
/// members from them. The pause popup saves through `manager` on its way home.
HUD1& Build(engine::GameObject& canvas, engine::TextureStore* textures, GameManager& manager);

}  // namespace GamePopups
