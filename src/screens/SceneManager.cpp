/*
 * Carries out a scene change in two halves that share one loader's members. The LoadSceneAsync
 * routine fills in the options, the target name, the load and the bar, then sets the state to
 * InTransition; Update idles until it sees that state, then feeds the bar and finishes the change
 * once the load is done. Finishing starts the new screen before the options and the target name
 * are cleared, because InitializeScreen reads both.
 */
#include "screens/SceneManager.h"

#include <utility>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "screens/IScene.h"
#include "screens/LoadingBar.h"

namespace Zarn::Core {

SceneManager* SceneManager::Instance = nullptr;

namespace {
constexpr double kDonePollSeconds = 0.5;

engine::World& CurrentWorld() {
    return engine::GameLoop::Current()->GetWorld();
}
}  // namespace

SceneManager::SceneManager() {
    SetUpdates(true);
}

void SceneManager::Awake() {
    engine::GameObject::KeepAcrossLoads(Object());
    Instance = this;
}

void SceneManager::OnDestroy() {
    // A loader created later may have taken Instance over; the end of an older one must not clear
    // it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

engine::Routine SceneManager::Initialize(Dictionary /*options*/) {
    co_await engine::NextFrame{};
}

engine::Routine SceneManager::LoadSceneAsync(std::string sceneName,
                                             std::optional<GeneralOptions> options,
                                             LoadSceneMode /*mode*/, LoadingBar* loadingBar) {
    // Tested only before the one-tick wait, so two requests of one tick both pass and the second
    // overwrites what the first set.
    if (state == SceneManagerState::InTransition) {
        co_return;
    }
    // Taken now: the bar may be gone by the time the load starts.
    engine::ObjectHandle<LoadingBar> bar;
    if (loadingBar != nullptr) {
        bar = engine::HandleOf(*loadingBar);
    }
    co_await engine::NextFrame{};

    engine::World& world = CurrentWorld();
    // A request without options still gets an empty set, so there is a place to put
    // "previousScene".
    sceneOptions = options ? std::move(*options) : GeneralOptions();
    (*sceneOptions)["previousScene"] = world.ActiveSceneName();

    nextScene = sceneName;
    curAsync = world.LoadSceneAsync(sceneName);
    this->loadingBar = bar;
    state = SceneManagerState::InTransition;
    // Keeps the routine going for whoever awaits it; the change itself is finished in Update, so
    // the routine can end up to a poll interval later.
    while (!curAsync->Done()) {
        co_await engine::WaitForSeconds{kDonePollSeconds};
    }
}

void SceneManager::Update() {
    if (state != SceneManagerState::InTransition) {
        return;
    }
    if (LoadingBar* bar = loadingBar.Get()) {
        bar->FillAmount(float(curAsync->Progress()));
    }
    // Tested after the bar is fed, so the bar also gets the progress of the tick in which the load
    // ends.
    if (!curAsync->Done()) {
        return;
    }
    state = SceneManagerState::Normal;
    engine::Log::Info("nextScene: " + *nextScene);
    InitializeScreen();
    // Reached after the early returns of InitializeScreen too, so options for a scene that had no
    // screen to start do not linger.
    sceneOptions.reset();
    mCurScene = std::exchange(nextScene, std::nullopt);
}

void SceneManager::InitializeScreen() {
    engine::World& world = CurrentWorld();
    // A direct load (the board's home button) may have replaced the scene in the tick it
    // came in: it has no screen left to start.
    if (world.ActiveSceneName() != *nextScene) {
        engine::Log::Info("SceneManager : scene '" + *nextScene + "' was replaced by '" +
                          world.ActiveSceneName() + "' before it started");
        return;
    }
    engine::GameObject* root = world.Find(*nextScene);
    IScene* screen = root != nullptr ? root->GetComponent<IScene>() : nullptr;
    if (screen == nullptr) {
        engine::Log::Error("SceneManager : scene '" + *nextScene +
                           "' has no object of its name with an IScene component");
        return;
    }
    world.Routines().Start(screen->Initialize(std::move(*sceneOptions)));
}

}  // namespace Zarn::Core
