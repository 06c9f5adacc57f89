// Which device is current: the one set at boot, or a silent default.
#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace engine {
namespace {

// Pins how the current device is swapped: setting one hands back the device set before it, or null
// when only the default was in use, and setting null brings the same default object back. A
// source's voices follow the device that is current when a sound starts.
TEST(CurrentAudioDevice, IsASilentDefaultUntilOneIsSetAndAgainAfterReset) {
    AudioDevice& silent = AudioDevice::Current();
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(&silent), nullptr);
    NullAudioDevice booted;
    EXPECT_EQ(AudioDevice::SetCurrent(&booted), nullptr);
    EXPECT_EQ(&AudioDevice::Current(), &booted);
    EXPECT_EQ(AudioDevice::SetCurrent(nullptr), &booted);
    EXPECT_EQ(&AudioDevice::Current(), &silent);
}

TEST(CurrentAudioDevice, SourcesPlayOnTheDeviceCurrentWhenTheyStart) {
    NullAudioDevice first;
    NullAudioDevice second;
    // Declared before the loop, so the source is gone before the scope puts the earlier device
    // back.
    test::CurrentDeviceScope scope{first};
    GameLoop loop;
    AudioSource& source = loop.GetWorld().CreateObject("Speaker").AddComponent<AudioSource>();
    source.PlayOneShot(first.AddClip("a", 5.0));
    AudioDevice::SetCurrent(&second);
    source.PlayOneShot(second.AddClip("b", 5.0));
    EXPECT_EQ(first.PlayingCount(), 0) << "moving to another device ends the voices left behind";
    EXPECT_EQ(second.PlayingCount(), 1);
    source.Stop();
    EXPECT_EQ(second.PlayingCount(), 0);
}

}  // namespace
}  // namespace engine
