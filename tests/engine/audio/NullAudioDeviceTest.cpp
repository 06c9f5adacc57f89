// The null device over a clock of the test's own: loading, voice lifetimes, volumes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempFolder.h"
#include "WavFile.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Runs the null device on a clock that is just a number the test sets, so the end of a voice can
// be placed exactly, with no loop and no waiting. The device reads that number through a callback,
// so assigning it is all it takes to move time. Tests keep voice ids beyond the life of their
// voices to check that an old id stays harmless.
class NullDevice : public ::testing::Test {
  protected:
    // Declared before the device, whose clock callback reads it.
    double now = 0.0;
    NullAudioDevice device{[this] { return now; }};
    AudioClip beep = device.AddClip("beep", 0.5);
    TempFolder folder;

    std::string TempPath(const std::string& name) const { return (folder.Path() / name).string(); }
};

TEST_F(NullDevice, LoadNamesTheClipAfterItsFileAndReadsItsDuration) {
    const std::string path = TempPath("Level Complete.wav");
    test::WriteWav(path, 1.5);
    const AudioClip clip = device.Load(path);
    EXPECT_FALSE(clip.IsEmpty());
    EXPECT_EQ(clip.Name(), "Level Complete");
    EXPECT_DOUBLE_EQ(clip.Duration(), 1.5);
    EXPECT_NE(clip.DeviceId(), beep.DeviceId());
}

TEST_F(NullDevice, AnUnreadableFileGivesAnEmptyClipAndAWarning) {
    const std::string text = TempPath("notes.wav");
    std::ofstream(text) << "not a sound";
    // One file exists but holds no sound, the other is absent; both warnings must name the path.
    for (const std::string& path : {text, TempPath("missing.wav")}) {
        LogCapture log;
        EXPECT_TRUE(device.Load(path).IsEmpty()) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, path)) << path;
    }
}

TEST_F(NullDevice, AVoiceEndsOnceTheClockPassesItsDuration) {
    now = 2.0;
    const VoiceId voice = device.Play(beep, 1.0f, false);
    // Started at 2.0 with a length of 0.5 s, the voice is alive at 2.49 and already over at
    // exactly 2.5.
    now = 2.49;
    EXPECT_TRUE(device.IsPlaying(voice));
    now = 2.5;
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 0.0f);
}

TEST_F(NullDevice, ALoopingVoicePlaysUntilStopped) {
    const VoiceId voice = device.Play(beep, 1.0f, true);
    now = 1000.0;
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullDevice, RefusesClipsItDidNotMake) {
    // The second clip has a name and a length, but its id 99 was not given out by this device, so
    // it is refused like the empty one, with voice id 0.
    const AudioClip clips[] = {AudioClip{}, AudioClip{"foreign", 1.0, 99}};
    for (const AudioClip& clip : clips) {
        EXPECT_EQ(device.Play(clip, 1.0f, false), 0u) << clip.Name();
    }
    EXPECT_TRUE(device.Played().empty());
}

TEST_F(NullDevice, AStaleVoiceIdNeverReachesALaterVoice) {
    const VoiceId first = device.Play(beep, 1.0f, false);
    now = 1.0;  // the first has ended; the device may forget it
    const VoiceId second = device.Play(beep, 0.5f, false);
    EXPECT_NE(first, second);
    // Both calls use the ended voice's id and must do nothing: the second voice plays on, still at
    // 0.5 and not 0.9.
    device.SetVolume(first, 0.9f);
    device.Stop(first);
    EXPECT_TRUE(device.IsPlaying(second));
    EXPECT_FLOAT_EQ(device.VolumeOf(second), 0.5f);
}

TEST_F(NullDevice, RecordsEveryPlayInOrder) {
    // A start other than zero, so that the recorded time must have come from the clock.
    now = 0.25;
    const VoiceId voice = device.Play(beep, 0.7f, true);
    device.Play(beep, 0.1f, false);
    ASSERT_EQ(device.Played().size(), 2u);
    const NullAudioDevice::Playback& first = device.Played()[0];
    EXPECT_EQ(first.voice, voice);
    EXPECT_EQ(first.clip, "beep");
    EXPECT_FLOAT_EQ(first.volume, 0.7f);
    EXPECT_TRUE(first.loop);
    EXPECT_DOUBLE_EQ(first.startedAt, 0.25);
    EXPECT_EQ(device.PlayingCount(), 2);
}

}  // namespace
}  // namespace engine
