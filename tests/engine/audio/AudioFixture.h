// A headless loop at 60 ticks a second whose current audio device is a NullAudioDevice.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"

namespace engine::test {

/// Makes a device current for its lifetime.
class CurrentDeviceScope {
  public:
    explicit CurrentDeviceScope(AudioDevice& device) : previous(AudioDevice::SetCurrent(&device)) {}
    ~CurrentDeviceScope() { AudioDevice::SetCurrent(previous); }
    CurrentDeviceScope(const CurrentDeviceScope&) = delete;
    CurrentDeviceScope& operator=(const CurrentDeviceScope&) = delete;

  private:
    AudioDevice* previous;
};

class AudioFixture : public ::testing::Test {
  protected:
    /// A live object carrying a source.
    AudioSource& MakeSource(std::string name = "Speaker") {
        return world.CreateObject(std::move(name)).AddComponent<AudioSource>();
    }
    void RunFor(double seconds) { driver.RunFor(seconds); }

    // Declared first: the device outlives the loop, whose objects stop their voices on it.
    NullAudioDevice device;
    CurrentDeviceScope scope{device};
    GameLoop loop;
    World& world = loop.GetWorld();
    HeadlessDriver driver{loop};  // 1/60 s a tick
    AudioClip music = device.AddClip("music", 10.0);
    AudioClip click = device.AddClip("click", 0.1);
    AudioClip score = device.AddClip("getScore", 0.5);
};

}  // namespace engine::test
