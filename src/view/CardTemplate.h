// The card object every inner cell of the board copies.
#pragma once

namespace engine {
class GameObject;
class Scene;
class TextureStore;
}  // namespace engine

namespace CardTemplate {

/// A template of the scene: the face (a sprite renderer, pictured by the view) and its
/// ItemInfo on the root, the frame sprite, white = not chosen, on child 0 over the face.
engine::GameObject& Create(engine::Scene& scene, engine::TextureStore& textures);

}  // namespace CardTemplate
