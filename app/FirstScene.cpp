/*
 * Opens the scene a run begins with, by one of two routes. Home and game scenes start from an
 * empty scene holding the long-lived objects, while others load directly and return early.
 */
#include "FirstScene.h"

#include <optional>

#include "ads/MainThreadDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "scenes/GameModeScene.h"
#include "scenes/HomeScreenScene.h"
#include "scenes/SceneCatalog.h"
#include "screens/SceneManager.h"
#include "themes/ThemeResource.h"

void FirstScene::Open(engine::World& world, const RunOptions& options) {
    const bool home = options.scene == HomeScreenScene::kName;
    if (!home && !GameModeScene::IsGameScene(options.scene)) {
        // No dispatcher is created on this route, so the theme list is initialised by hand.
        ThemeResource::Instance().Initialize();
        world.LoadScene(options.scene);
        return;
    }
    world.LoadScene(SceneCatalog::kEmpty);
    engine::Scene& launch = world.ActiveScene();
    launch.CreateObject("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
    launch.CreateObject("SceneManager").AddComponent<Zarn::Core::SceneManager>();
    if (!home) {
        GameModeScene::Open(world, options.scene, options.difficulty, options.continueGame,
                            options.deal);
        return;
    }
    // The load is started as a routine of the world, through the SceneManager added above.
    world.Routines().Start(Zarn::Core::SceneManager::Instance->LoadSceneAsync(
        HomeScreenScene::kName, std::nullopt, LoadSceneMode::Single, nullptr));
}
