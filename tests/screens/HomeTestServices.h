// What the home screen reaches outside its scene, for one test: a preference store on a
// temporary folder, a silent audio device that records what plays, and ads that never load.
#pragma once

#include "AdsReset.h"
#include "TempFolder.h"
#include "ads/AdNetwork.h"
#include "engine/app/Application.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/prefs/PrefsStore.h"

/// Installs them for its lifetime and puts back the defaults afterwards. Declare it before
/// the game loop, so that the loop goes first.
class HomeTestServices {
  public:
    HomeTestServices() : previousDevice(engine::AudioDevice::SetCurrent(&device)) {
        engine::Application::Reset();
        engine::Application::SetPreferences(&store);
        network.SetMode(AdNetworkMode::Off);
    }
    ~HomeTestServices() {
        ForgetAds(network);
        network.SetMode(AdNetworkMode::Sim);
        engine::Application::Reset();
        engine::AudioDevice::SetCurrent(previousDevice);
    }
    HomeTestServices(const HomeTestServices&) = delete;
    HomeTestServices& operator=(const HomeTestServices&) = delete;

    TempFolder folder;
    engine::PrefsStore store{folder.Path()};
    engine::NullAudioDevice device;

  private:
    engine::AudioDevice* previousDevice;
    AdNetwork& network = AdNetwork::Instance();
};
