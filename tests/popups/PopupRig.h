// A game screen's host with its four popups and a manager, a scene loader that survives
// loads, and the two scenes the popups ask for, each recording the options it gets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/DifficultLevel.h"
#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "flow/GeneralOptions.h"
#include "framework/AutoAssignFields.h"
#include "game/GameManager.h"
#include "popups/ChangeThemePopup.h"
#include "popups/HUD1.h"
#include "popups/LosePopup.h"
#include "popups/PausePopup.h"
#include "popups/YesNoPopup.h"
#include "screens/BaseScene.h"
#include "screens/SceneManager.h"

namespace popups_test {

/// What a loaded screen was handed: its scene's name and the options.
struct ScreenStart {
    std::string scene;
    GeneralOptions options;
};

class StartRecordingScreen : public BaseScene {
  public:
    explicit StartRecordingScreen(std::vector<ScreenStart>& starts) : starts(&starts) {}

    engine::Routine Initialize(GeneralOptions options) override {
        starts->push_back({Object().Name(), std::move(options)});
        co_return;
    }

  private:
    std::vector<ScreenStart>* starts;  // the rig's, which outlives every scene
};

class PopupRig {
  public:
    static constexpr const char* kGameScene = "ChallengeModeScene";

    PopupRig() {
        engine::Application::Reset();
        world.RegisterScene("Boot", [](engine::Scene& scene) {
            scene.CreateObject("SceneManager").AddComponent<Zarn::Core::SceneManager>();
        });
        world.RegisterScene(kGameScene, [this](engine::Scene& scene) { BuildGame(scene); });
        for (const char* name : {"TimeModeScene", "Home"}) {
            world.RegisterScene(name, [this, name](engine::Scene& scene) {
                scene.CreateObject(name).AddComponent<StartRecordingScreen>(starts);
            });
        }
        world.LoadScene("Boot");
        world.LoadScene(kGameScene);
        driver.RunFrames(1);
    }
    ~PopupRig() {
        HUD1::_instance = nullptr;
        engine::Application::Reset();
    }

    /// Runs ticks until a requested scene has started, for at most `ticks`.
    void RunUntilStarted(int ticks = 10) {
        for (int i = 0; i < ticks && starts.empty(); ++i) {
            driver.RunFrames(1);
        }
    }
    bool Paused() const { return manager->isPause; }

    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
    engine::HeadlessDriver driver{loop};
    std::vector<ScreenStart> starts;
    GameManager* manager = nullptr;
    HUD1* hud = nullptr;

  private:
    /// The host's object holds the popups, hidden, and fills its members from them.
    void BuildGame(engine::Scene& scene) {
        manager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
        manager->difficultLevel = DifficultLevel::Hard;
        engine::GameObject& host = scene.CreateObject("HUD1");
        hud = &host.AddComponent<HUD1>();
        AddHidden<PausePopup>(host, "PausePopup").gameManager = manager;
        AddHidden<YesNoPopup>(host, "YesNoPopup");
        AddHidden<ChangeThemePopup>(host, "ChangeThemePopup");
        AddHidden<LosePopup>(host, "LosePopup");
        host.AddComponent<AutoAssignFields>().component = engine::HandleOf<engine::Component>(*hud);
    }

    template <class Popup>
    static Popup& AddHidden(engine::GameObject& host, std::string name) {
        engine::GameObject& object = host.CreateChild(std::move(name));
        object.SetActive(false);
        return object.AddComponent<Popup>();
    }
};

}  // namespace popups_test
