// A headless game with a silent recording audio device and a preference store on a
// temporary folder, whose home screen creates the audio holders as the game's does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TempFolder.h"
#include "audio/AudioHolders.h"
#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "engine/app/Application.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"

class AudioFixture : public ::testing::Test {
  protected:
    AudioFixture() : previousDevice(engine::AudioDevice::SetCurrent(&device)) { Launch(); }
    ~AudioFixture() override {
        Close();
        engine::AudioDevice::SetCurrent(previousDevice);
    }

    // Like quitting the game and starting it again on the same device.
    void Restart() {
        Close();
        Launch();
    }

    // What the home screen does on each visit: load the scene, then create what is missing.
    void VisitHome() {
        World().LoadScene("Home");
        AudioHolders::CreateMissing(World(), *musicTemplate, *soundTemplate);
        driver->RunFrames(1);
    }

    // Writes a value straight into the store, as an earlier run would have left it.
    void Store(std::string_view key, std::optional<int> value) {
        if (value) {
            store->SetInt(key, *value);
        } else {
            store->DeleteKey(key);
        }
    }

    std::optional<int> Stored(std::string_view key) const {
        return store->HasKey(key) ? std::optional<int>(store->GetInt(key)) : std::nullopt;
    }

    engine::World& World() { return loop->GetWorld(); }

    // How many voices of the named clip were started.
    int PlayedCount(std::string_view clip) const {
        int count = 0;
        for (const auto& playback : device.Played()) {
            count += playback.clip == clip ? 1 : 0;
        }
        return count;
    }

    const engine::NullAudioDevice::Playback& LastPlayed() const { return device.Played().back(); }
    // The volume the latest music voice plays at now; 0 once it has stopped.
    float MusicVolume() const {
        for (auto playback = device.Played().rbegin(); playback != device.Played().rend();
             ++playback) {
            if (playback->clip == "music") {
                return device.VolumeOf(playback->voice);
            }
        }
        return 0.0f;
    }

    TempFolder folder;
    engine::NullAudioDevice device;
    std::unique_ptr<engine::PrefsStore> store;
    std::unique_ptr<engine::GameLoop> loop;
    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::GameObject* musicTemplate = nullptr;
    engine::GameObject* soundTemplate = nullptr;

  private:
    void Launch() {
        store = std::make_unique<engine::PrefsStore>(folder.Path());
        engine::Application::SetPreferences(store.get());
        loop = std::make_unique<engine::GameLoop>();
        driver = std::make_unique<engine::HeadlessDriver>(*loop);
        World().RegisterScene("Home", [this](engine::Scene& scene) {
            musicTemplate = &AudioHolders::MusicTemplate(scene);
            soundTemplate = &AudioHolders::SoundTemplate(scene);
        });
    }

    void Close() {
        driver.reset();
        loop.reset();
        engine::Application::SetPreferences(nullptr);
        store.reset();
    }

    engine::AudioDevice* previousDevice;
};
