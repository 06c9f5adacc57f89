/*
 * Builds the Leisure game screen and adds a tap marker and the player that uses it. As the scene
 * does not bear a game scene's name, GameModeScene::Build leaves statistics and clearable boards
 * off.
 */
#include "scenes/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/GameModeScene.h"
#include "scenes/ScenePalette.h"
#include "scenes/UiParts.h"
#include "screens/DemoPlayer.h"
#include "screens/TapMarker.h"

void DemoScene::Build(engine::Scene& scene, engine::TextureStore* textures) {
    GameModeScene::Build(scene, GameMode::Leisure, textures);
    engine::GameObject& dot = scene.CreateObject("DemoTap");
    dot.AddComponent<engine::SpriteRenderer>().SetSprite(UiParts::Sprite(textures, "pixel"));
    dot.GetComponent<engine::SpriteRenderer>()->SetColor(ScenePalette::kBackground);
    auto& marker = dot.AddComponent<TapMarker>();
    // Hidden only once its components are in place; the marker pointer stays valid while the
    // object is inactive.
    dot.SetActive(false);
    // Last: the scene's objects go in the order they were made.
    scene.CreateObject("DemoPlayer").AddComponent<DemoPlayer>().tapMarker = &marker;
}
