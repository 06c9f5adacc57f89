#include "scenes/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/GameModeScene.h"
#include "screens/DemoPlayer.h"

void DemoScene::Build(engine::Scene& scene, engine::TextureStore* textures) {
    GameModeScene::Build(scene, GameMode::Leisure, textures);
    // Last: the scene's objects go in the order they were made.
    scene.CreateObject("DemoPlayer").AddComponent<DemoPlayer>();
}
