/*
 * Turns a popup's request into a scene load with the options the new scene needs. Restart and
 * ReplayDeal read the current manager at the time of the call and pass isSavedGame as false, so a
 * fresh game is asked for; ReplayDeal adds the deal to repeat it. Home sends no options. A request
 * that cannot be carried out is logged and dropped, and the caller is not told.
 */
#include "popups/SceneRequests.h"

#include <optional>
#include <string>
#include <utility>

#include "board/DifficultLevel.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "flow/GeneralOptions.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "screens/SceneManager.h"

namespace {

void RequestScene(std::string sceneName, std::optional<GeneralOptions> options) {
    Zarn::Core::SceneManager* loader = Zarn::Core::SceneManager::Instance;
    engine::GameLoop* loop = engine::GameLoop::Current();
    if (loader == nullptr || loop == nullptr) {
        engine::Log::Error("SceneRequests : no scene loader to load " + sceneName);
        return;
    }
    // Started on the world's routines and not on the popup's, since the popup may close right
    // after asking and the load has to go on without it.
    loop->GetWorld().Routines().Start(loader->LoadSceneAsync(
        std::move(sceneName), std::move(options), LoadSceneMode::Single, nullptr));
}

}  // namespace

void SceneRequests::Restart() {
    const GameManager* manager = GameManager::Instance();
    // A restart can do without a manager by falling back to Normal, while a replay has to give up,
    // having no deal to pass on.
    const DifficultLevel difficultLevel =
        manager != nullptr ? manager->difficultLevel : DifficultLevel::Normal;
    RequestScene("TimeModeScene",
                 GeneralOptions::Create("difficultLevel", difficultLevel, "gameMode",
                                        GameMode::Time, "isSavedGame", false));
}

void SceneRequests::ReplayDeal() {
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        engine::Log::Error("SceneRequests : no game to replay");
        return;
    }
    // The game's scene is the one of its mode.
    RequestScene(
        manager->Object().GetScene()->Name(),
        GeneralOptions::Create("difficultLevel", manager->difficultLevel, "gameMode",
                               manager->gameMode, "isSavedGame", false, "deal", manager->Deal()));
}

void SceneRequests::Home() {
    RequestScene("Home", std::nullopt);
}
