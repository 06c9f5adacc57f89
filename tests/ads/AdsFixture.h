// A game loop with ads: the simulated network answering at once on its own thread, a
// preference store in a temporary folder, and the facade forgotten after each test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "AdsReset.h"
#include "TempFolder.h"
#include "ads/AdNetwork.h"
#include "ads/MainThreadDispatcher.h"
#include "ads/Media.h"
#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"

class AdsFixture : public ::testing::Test {
  protected:
    AdsFixture() {
        network.SetMode(AdNetworkMode::Sim);
        network.SetLatency(AdNetwork::Milliseconds(0));
        engine::Application::SetPreferences(&store);
        engine::Screen::SetSize(720.0f, 1280.0f);
        loop.SetInput(&pointer);
    }
    ~AdsFixture() override {
        ForgetAds(network);
        engine::Application::SetPreferences(nullptr);
    }

    /// Waits until the network has answered everything asked of it so far.
    void Settle() { ASSERT_TRUE(network.WaitIdle(std::chrono::seconds(10))); }

    /// Initialises the facade and waits for the first loads to be answered.
    void InitializeMedia() {
        Media::Initialize();
        Settle();
    }

    MainThreadDispatcher& AddDispatcher() {
        return loop.GetWorld()
            .CreateObject("MainThreadDispatcher")
            .AddComponent<MainThreadDispatcher>();
    }

    /// Presses and releases the pointer over the middle of a UI element, one tick each.
    void Tap(const engine::GameObject& element) {
        const engine::ScreenRect rect =
            element.GetComponent<engine::RectTransform>()->GetScreenRect();
        const engine::ScreenPoint middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
        for (const engine::PointerAction action :
             {engine::PointerAction::Down, engine::PointerAction::Up}) {
            input.Push(engine::PointerEvent{action, middle, engine::PointerDevice::Mouse, 0});
            driver.RunFrames(1);
        }
    }

    AdNetwork& network = AdNetwork::Instance();
    TempFolder folder;
    engine::PrefsStore store{folder.Path()};
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::Input input;
    engine::PointerDispatcher pointer{input, loop.GetWorld()};
    engine::LogCapture capture;
};
