#include "view/CardTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "view/ItemInfo.h"

namespace {

constexpr const char* kFramePath = "ui/card_frame.png";

/// The whole texture as one sprite; none when it cannot be loaded.
engine::Sprite WholeTexture(engine::TextureStore& textures, const char* path) {
    engine::Sprite sprite;
    sprite.name = path;
    sprite.texture = textures.Load(path);
    if (sprite.texture != nullptr) {
        sprite.rect = {0.0f, 0.0f, static_cast<float>(sprite.texture->width),
                       static_cast<float>(sprite.texture->height)};
    }
    return sprite;
}

}  // namespace

namespace CardTemplate {

engine::GameObject& Create(engine::Scene& scene, engine::TextureStore& textures) {
    engine::GameObject& card = scene.CreateTemplate("Card");
    card.AddComponent<engine::SpriteRenderer>();
    card.AddComponent<ItemInfo>();
    auto& frame = card.CreateChild("Frame").AddComponent<engine::SpriteRenderer>();
    frame.SetSprite(WholeTexture(textures, kFramePath));
    // Over its own face; the frame art has the face's size, so no scale is needed.
    frame.SetOrderInLayer(1);
    return card;
}

}  // namespace CardTemplate
