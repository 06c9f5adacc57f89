/*
 * Checks the music and sound players against a device that records each started voice and needs no
 * audio hardware. The fixture makes that device current, puts both players on one object and gives
 * them the same two clips. Most tests call Initialize() first, since a player has no source until
 * its set-up routine has run for a frame. They then start clips, move time forward through the
 * headless driver, and compare the device's record with the players' own fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/MusicController.h"
#include "audio/SoundController.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/log/Log.h"

namespace {

using Zarn::Core::MusicController;
using Zarn::Core::SoundController;

// A loop with both players initialised on a recording device that knows two clips.
class AudioControllerTest : public ::testing::Test {
  protected:
    // SetCurrent hands back the device that was current before; it is kept so the destructor can
    // restore it for later tests.
    AudioControllerTest() : previousDevice(engine::AudioDevice::SetCurrent(&device)) {
        engine::GameObject& object = loop.GetWorld().CreateObject("Audio");
        music = &object.AddComponent<MusicController>();
        sound = &object.AddComponent<SoundController>();
        // The lengths, 2 seconds for "theme" and half a second for "beep", are what the timing
        // tests below count on.
        for (auto* clips : {&music->audioClips, &sound->audioClips}) {
            *clips = {device.AddClip("theme", 2.0), device.AddClip("beep", 0.5)};
        }
    }
    ~AudioControllerTest() override { engine::AudioDevice::SetCurrent(previousDevice); }

    // Starts both set-up routines and runs the one frame they need before their sources exist.
    // Without this, Play only logs a warning.
    void Initialize() {
        music->StartRoutine(music->Initialize({}));
        sound->StartRoutine(sound->Initialize({}));
        driver.RunFrames(1);
    }

    std::size_t PlayedCount() const { return device.Played().size(); }
    // Reads the voice started last, so at least one must have been started: back() on an empty
    // list is undefined.
    float CurrentVolume() const { return device.VolumeOf(device.Played().back().voice); }

    // The order of these members matters. The device is built first, so its address is valid when
    // the constructor passes it on, and it is destroyed after the loop. The driver refers to the
    // loop and therefore follows it.
    engine::NullAudioDevice device;
    engine::AudioDevice* previousDevice;
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    MusicController* music = nullptr;
    SoundController* sound = nullptr;
};

TEST_F(AudioControllerTest, InitializeCreatesANamedChildSourceOneFrameLater) {
    // Set before the set-up runs, to show that the new source takes over the player's volume.
    sound->volume = 0.25f;
    music->StartRoutine(music->Initialize({}));
    sound->StartRoutine(sound->Initialize({}));
    // Starting the routine is not enough: the sources are still null until a frame has run.
    EXPECT_EQ(music->source, nullptr);
    EXPECT_EQ(sound->source, nullptr);

    driver.RunFrames(1);

    ASSERT_NE(music->source, nullptr);
    ASSERT_NE(sound->source, nullptr);
    EXPECT_EQ(music->go->Name(), "MusicAudioSource");
    EXPECT_EQ(sound->go->Name(), "SoundAudioSource");
    EXPECT_EQ(music->go->Parent(), &music->Object());
    EXPECT_EQ(&music->source->Object(), music->go);
    EXPECT_FLOAT_EQ(sound->source->Volume(), 0.25f);
}

TEST_F(AudioControllerTest, BeforeInitializeNothingPlaysAndAWarningSaysWhy) {
    engine::LogCapture log;
    music->Play("theme", true, 0.0f);
    sound->Play("beep");

    EXPECT_EQ(PlayedCount(), 0u);
    // A refused Play must not leave the player marked as playing.
    EXPECT_FALSE(music->isPlaying);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MusicController::Play"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SoundController::Play"));
}

// Lookup is case-sensitive, so "Beep" gives null. Playing an unknown name starts no voice and
// leaves isPlaying false.
TEST_F(AudioControllerTest, ClipsAreFoundByExactName) {
    Initialize();
    EXPECT_EQ(music->getAudioClipByName("beep")->Name(), "beep");
    EXPECT_EQ(music->getAudioClipByName("Beep"), nullptr);

    music->Play("missing", true, 0.0f);
    sound->Play("missing");
    EXPECT_EQ(PlayedCount(), 0u);
    EXPECT_FALSE(music->isPlaying);
}

TEST_F(AudioControllerTest, MusicPlaysTheNamedClipAtItsVolumeAndLoopSetting) {
    Initialize();
    music->volume = 0.5f;

    music->Play("theme", true, 0.0f);

    ASSERT_EQ(PlayedCount(), 1u);
    EXPECT_EQ(device.Played().back().clip, "theme");
    EXPECT_TRUE(device.Played().back().loop);
    EXPECT_FLOAT_EQ(CurrentVolume(), 0.5f);
    EXPECT_TRUE(music->isPlaying);
}

// With a delay of 0.3 seconds nothing has started after 0.2, yet isPlaying is already true. After
// 0.4 the half-second clip has begun and is still running.
TEST_F(AudioControllerTest, ADelayedStartWaitsAndCountsAsPlaying) {
    Initialize();
    music->Play("beep", false, 0.3f);

    driver.RunFor(0.2);
    EXPECT_EQ(PlayedCount(), 0u);
    EXPECT_TRUE(music->isPlaying);

    driver.RunFor(0.2);
    EXPECT_EQ(PlayedCount(), 1u);
    EXPECT_TRUE(music->isPlaying);
}

// The clip lasts 0.5 seconds and does not loop: it is still playing at 0.4 and over by 0.6.
TEST_F(AudioControllerTest, IsPlayingEndsWhenTheClipHasPlayedThrough) {
    Initialize();
    music->Play("beep", false, 0.0f);

    driver.RunFor(0.4);
    EXPECT_TRUE(music->isPlaying);
    driver.RunFor(0.2);
    EXPECT_FALSE(music->isPlaying);
}

TEST_F(AudioControllerTest, FadeInEasesTowardsTheVolumeEachFrame) {
    Initialize();
    music->shouldFadeIn = true;
    music->Play("theme", true, 0.0f);
    EXPECT_FLOAT_EQ(CurrentVolume(), 0.0f);

    driver.RunFrames(1);
    // Each frame closes a fraction `step` of the gap to the target volume, here 1. With a step of
    // 0.1 the volume would go from 0 to 0.1, then to 0.1 + 0.9 * 0.1 = 0.19. As fadeTime
    // multiplies the frame's length, a larger value fades faster.
    const float step = static_cast<float>(driver.Step()) * music->fadeTime;
    EXPECT_FLOAT_EQ(music->currentVolume, step);
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(music->currentVolume, step + (1.0f - step) * step);
    EXPECT_FLOAT_EQ(CurrentVolume(), music->currentVolume);
}

TEST_F(AudioControllerTest, SetVolumeClampsMutesAtZeroAndReachesTheSourceOnlyWhilePlaying) {
    Initialize();
    struct Case {
        float asked;
        float kept;
        bool muted;
    };
    const Case cases[] = {
        {-1.0f, 0.0f, true}, {0.0f, 0.0f, true}, {0.5f, 0.5f, false}, {2.0f, 1.0f, false}};
    // Values are held between 0 and 1, and a result of 0 also mutes the source. Muting takes
    // effect even though nothing is playing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        music->SetVolume(c.asked);
        EXPECT_FLOAT_EQ(music->GetVolume(), c.kept);
        EXPECT_EQ(music->source->Mute(), c.muted);
    }

    engine::LogCapture log;
    music->SetVolume(0.5f);
    // The player's volume is now 0.5, but the idle source keeps its old 1.0 and nothing is logged.
    // Once music plays, the same call changes the source and writes an Info entry.
    EXPECT_FLOAT_EQ(music->source->Volume(), 1.0f) << "not playing: the source is left alone";
    EXPECT_TRUE(log.Entries().empty());

    music->Play("theme", true, 0.0f);
    music->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(CurrentVolume(), 0.25f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Volumn 0.25"));
}

TEST_F(AudioControllerTest, StopEndsIsPlayingButStopAsyncLeavesIt) {
    Initialize();
    music->Play("theme", true, 0.0f);
    // No frame is run before the check, so StopAsync must silence the device as soon as it is
    // started. It leaves isPlaying true, and the next Play still works from that state.
    music->StartRoutine(music->StopAsync());
    EXPECT_EQ(device.PlayingCount(), 0);
    EXPECT_TRUE(music->isPlaying);

    music->Play("theme", true, 0.0f);
    music->Stop();
    EXPECT_EQ(device.PlayingCount(), 0);
    EXPECT_FALSE(music->isPlaying);
}

TEST_F(AudioControllerTest, SoundsOverlapAndCanBeDelayed) {
    Initialize();
    sound->Play("beep");
    sound->Play("theme");
    // The second sound does not cut off the first, unlike a player that keeps a single voice.
    EXPECT_EQ(device.PlayingCount(), 2);
    EXPECT_FALSE(device.Played().back().loop);

    sound->PlayDelayed("beep", 0.3f);
    driver.RunFor(0.2);
    // PlayedCount counts voices started so far, not those still sounding, so it rises to 3 only
    // once the 0.3-second delay has passed.
    EXPECT_EQ(PlayedCount(), 2u);
    driver.RunFor(0.2);
    EXPECT_EQ(PlayedCount(), 3u);

    // At 0.4 seconds all three clips are still within their length, so Stop has to silence every
    // voice and not just the latest.
    sound->Stop();
    EXPECT_EQ(device.PlayingCount(), 0);
}

}  // namespace
