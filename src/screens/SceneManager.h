// The scene loader: switches scenes asynchronously and starts the new screen.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/SceneLoad.h"
#include "screens/ISceneManager.h"
#include "screens/SceneManagerState.h"

namespace Zarn::Core {

/// One loader lives on an object of the first scene; it keeps that object across loads.
/// A load request made while another is in transition is dropped; of two requests made in
/// one tick the later wins. On the tick the engine reports the load done, the object named
/// like the scene gets `Initialize(options)` of its IScene on the shared routine runner,
/// with "previousScene" added to the options.
class SceneManager : public engine::Component, public ISceneManager {
  public:
    SceneManager();
    SceneManager(const SceneManager&) = delete;

    /// The loader created last, or null once it is gone.
    static SceneManager* Instance;

    /// Waits one tick.
    engine::Routine Initialize(Dictionary options) override;
    /// `mode` has no effect: the new scene always replaces the current one.
    engine::Routine LoadSceneAsync(std::string sceneName, std::optional<GeneralOptions> options,
                                   LoadSceneMode mode, LoadingBar* loadingBar) override;

    /// The options waiting for the scene being loaded.
    std::optional<GeneralOptions> sceneOptions;
    SceneManagerState state = SceneManagerState::Normal;
    /// The last scene loaded through the loader.
    std::optional<std::string> mCurScene;
    /// The scene being loaded.
    std::optional<std::string> nextScene;
    /// The load in progress (or the last one).
    std::optional<engine::SceneLoad> curAsync;
    /// The bar given with the last request; empty when none was given.
    engine::ObjectHandle<LoadingBar> loadingBar;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    /// Starts the loaded screen's Initialize; logs an error when the scene has no screen.
    void InitializeScreen();
};

}  // namespace Zarn::Core
