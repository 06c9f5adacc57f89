// The SDL_mixer device on SDL's dummy sound driver, and its fallback when none opens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "WavFile.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/sdl/audio/SdlMixerDevice.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Polls until the voice ends; the dummy driver mixes in real time, so the bound is generous
// for a loaded machine and only a voice that never ends meets it.
bool Ends(const AudioDevice& device, VoiceId voice) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (device.IsPlaying(voice) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !device.IsPlaying(voice);
}

// Holds the mixing still while it lives: with the output device locked, SDL's audio thread
// mixes nothing, so a short voice started meanwhile cannot end before it is checked, however
// long the test's thread is kept waiting.
class MixingHeld {
  public:
    MixingHeld() : output(PlayingDevice()) { SDL_LockAudioDevice(output); }
    ~MixingHeld() { SDL_UnlockAudioDevice(output); }
    MixingHeld(const MixingHeld&) = delete;
    MixingHeld& operator=(const MixingHeld&) = delete;

    /// False when no playing output was found, and so nothing is held.
    bool Holds() const { return output != 0; }

  private:
    // SDL_mixer opens one device and names it nowhere: it is the one that plays.
    static SDL_AudioDeviceID PlayingDevice() {
        for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
            if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
                return id;
            }
        }
        return 0;
    }

    SDL_AudioDeviceID output;
};

class SdlMixer : public ::testing::Test {
  protected:
    SdlMixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        test::WriteWav(path, 0.2, {22050, 1, 16});
        device = SdlMixerDevice::Open();
    }

    /// Plays the clip once and checks that it plays right after the start, with the mixing
    /// held meanwhile so that a short clip cannot have ended already.
    VoiceId PlayOnceHeld(const AudioClip& clip, float volume) {
        const MixingHeld held;
        EXPECT_TRUE(held.Holds());
        const VoiceId voice = device->Play(clip, volume, false);
        EXPECT_NE(voice, 0u);
        EXPECT_TRUE(device->IsPlaying(voice));
        return voice;
    }

    TempFolder folder;
    std::string path = (folder.Path() / "blip.wav").string();
    LogCapture log;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(SdlMixer, OpensOnTheDummyDriverWithoutComplaint) {
    EXPECT_NE(dynamic_cast<SdlMixerDevice*>(device.get()), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SdlMixer, LoadsAWavWithItsNameAndDuration) {
    const AudioClip clip = device->Load(path);
    ASSERT_FALSE(clip.IsEmpty());
    EXPECT_EQ(clip.Name(), std::filesystem::path(path).stem().string());
    EXPECT_NEAR(clip.Duration(), 0.2, 0.01) << "measured after conversion to the device format";
}

TEST_F(SdlMixer, LoadsAndPlaysAnOggVorbisClip) {
    // Made from assets/sounds/getScore.wav (0.5 s) with oggenc -q 2.
    const AudioClip clip = device->Load(std::string(PAIRLINE_AUDIO_TEST_DATA) + "/getScore.ogg");
    ASSERT_FALSE(clip.IsEmpty());
    EXPECT_NEAR(clip.Duration(), 0.5, 0.02);
    EXPECT_TRUE(Ends(*device, PlayOnceHeld(clip, 1.0f)));
}

TEST_F(SdlMixer, AnUnreadableFileGivesAnEmptyClipAndAWarning) {
    EXPECT_TRUE(device->Load((folder.Path() / "absent.wav").string()).IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "absent.wav"));
}

TEST_F(SdlMixer, AVoicePlaysThroughAndEnds) {
    EXPECT_TRUE(Ends(*device, PlayOnceHeld(device->Load(path), 0.5f)));
}

TEST_F(SdlMixer, StopEndsOnlyItsVoice) {
    const AudioClip clip = device->Load(path);
    const VoiceId looping = device->Play(clip, 1.0f, true);
    const VoiceId other = device->Play(clip, 1.0f, true);
    device->Stop(looping);
    EXPECT_FALSE(device->IsPlaying(looping));
    EXPECT_TRUE(device->IsPlaying(other));
    device->Stop(other);
}

TEST_F(SdlMixer, OverlappingVoicesBeyondTheFirstChannelsAllPlay) {
    const AudioClip clip = device->Load(path);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 40; ++i) {
        voices.push_back(device->Play(clip, 1.0f, true));
    }
    for (VoiceId voice : voices) {
        EXPECT_TRUE(device->IsPlaying(voice)) << voice;
    }
    EXPECT_EQ(std::set<VoiceId>(voices.begin(), voices.end()).size(), voices.size());
}

TEST_F(SdlMixer, AStaleVoiceIdDoesNotReachTheVoiceThatReusedItsChannel) {
    const AudioClip clip = device->Load(path);
    const VoiceId first = device->Play(clip, 1.0f, false);
    device->Stop(first);
    const VoiceId second = device->Play(clip, 1.0f, true);
    device->Stop(first);
    EXPECT_TRUE(device->IsPlaying(second));
    device->Stop(second);
}

TEST(SdlMixerFallback, WithoutASoundOutputItPlaysSilentlyAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    LogCapture log;
    std::unique_ptr<AudioDevice> device = SdlMixerDevice::Open();
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound output"));
}

}  // namespace
}  // namespace engine
