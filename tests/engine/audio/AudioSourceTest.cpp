// AudioSource over the null device in a running loop: its clip, one-shots, volume, mute,
// and the ways its voices end.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace engine {
namespace {

using test::AudioFixture;

// Drives sources in a headless loop over a null device, so lengths are checked in game time with
// no sound output. A test starts sounds through a source, then reads the source's own answer or
// the device's side: its record of plays and its count of live voices. The record keeps what each
// voice started with, while the count and the current volume show what is true now. Separate
// fixtures cover playing, volume, the ways voices are ended from outside, and plays that are
// refused with a warning.
class AudioSourcePlay : public AudioFixture {};

TEST_F(AudioSourcePlay, ClipPlaysForItsDurationOfGameTime) {
    AudioSource& source = MakeSource();
    source.SetClip(score);
    source.Play();
    ASSERT_EQ(device.Played().size(), 1u);
    EXPECT_EQ(device.Played()[0].clip, "getScore");
    EXPECT_FALSE(device.Played()[0].loop);
    // The clip lasts 0.5 s, so it still plays after 0.4 s and is over at 0.6 s in total.
    RunFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourcePlay, LoopingClipPlaysOnUntilStopped) {
    AudioSource& source = MakeSource();
    source.SetClip(score);
    source.SetLoop(true);
    source.Play();
    // Six times the clip's 0.5 s, so a voice that did not loop would have ended long before.
    RunFor(3.0);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device.PlayingCount(), 0);
}

TEST_F(AudioSourcePlay, PlayingAgainRestartsTheClipRatherThanLayeringIt) {
    AudioSource& source = MakeSource();
    source.SetClip(score);
    source.Play();
    RunFor(0.3);
    source.Play();
    EXPECT_EQ(device.PlayingCount(), 1);
    // Now 0.6 s after the first start but only 0.3 s after the second: the first voice's 0.5 s
    // would be over, so only a real restart still plays.
    RunFor(0.3);
    EXPECT_TRUE(source.IsPlaying()) << "the second start runs its full length";
}

TEST_F(AudioSourcePlay, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& source = MakeSource();
    source.SetClip(music);
    source.Play();
    source.PlayOneShot(click);
    source.PlayOneShot(click);
    source.PlayOneShot(score);
    EXPECT_EQ(device.PlayingCount(), 4);
    // Long enough for both 0.1 s clicks to end, but not the 0.5 s score or the 10 s music, so four
    // voices become two.
    RunFor(0.2);
    EXPECT_EQ(device.PlayingCount(), 2) << "the clicks are over; music and score go on";
}

// The trace names every clip started, music and one-shots alike, and nothing refused.
TEST_F(AudioSourcePlay, EveryStartedClipIsTracedByName) {
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(Trace::Open(folder.Path() / "trace.jsonl", error)) << error;
    AudioSource& source = MakeSource();
    // An empty clip is refused and must leave no line in the trace, or the list compared at the
    // end would hold a third name.
    source.PlayOneShot(AudioClip());
    source.SetClip(music);
    source.Play();
    source.PlayOneShot(click);
    // The trace is closed before its file is read back, so that the file is complete by then.
    Trace::Close();
    std::istringstream lines(folder.Read("trace.jsonl"));
    std::vector<std::string> clips;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        EXPECT_EQ(event.at("event"), "sound");
        clips.push_back(event.at("clip"));
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"music", "click"}));
}

TEST_F(AudioSourcePlay, AOneShotAloneCountsAsPlaying) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(click);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourcePlay, StopEndsTheClipAndEveryOneShot) {
    AudioSource& source = MakeSource();
    source.SetClip(music);
    source.Play();
    source.PlayOneShot(score);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device.PlayingCount(), 0);
}

TEST_F(AudioSourcePlay, PlayOnEnableStartsEachTimeTheSourceIsEnabled) {
    GameObject& object = world.CreateObject("MusicBase");
    // Inactive while the source is added and set up, so that the first enabling finds the clip and
    // the flag already in place.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(music);
    source.SetPlayOnEnable(true);
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // IsPlaying cannot tell a new start from a voice that carried on; two entries in the record
    // can.
    EXPECT_EQ(device.Played().size(), 2u);
}

TEST_F(AudioSourcePlay, ACloneTakesTheSettingsButNotTheVoices) {
    AudioSource& original = MakeSource();
    original.SetClip(music);
    original.SetVolume(0.3f);
    original.SetMute(true);
    original.SetLoop(true);
    original.Play();
    AudioSource* copy = world.Instantiate(original.Object()).GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Clip().Name(), "music");
    EXPECT_FLOAT_EQ(copy->Volume(), 0.3f);
    EXPECT_TRUE(copy->Mute());
    EXPECT_TRUE(copy->Loop());
    EXPECT_FALSE(copy->IsPlaying());
    // If the copy had taken over the original's voices, this stop would end them too.
    copy->Stop();
    EXPECT_TRUE(original.IsPlaying());
}

class AudioSourceVolume : public AudioFixture {
  protected:
    AudioSource& source = MakeSource();
    /// The volume the n-th voice played so far plays at now.
    float VolumeNow(std::size_t n) const { return device.VolumeOf(device.Played().at(n).voice); }
};

TEST_F(AudioSourceVolume, IsClampedToTheUnitRange) {
    // Pairs of the volume set and the volume read back: -0.5 is raised to 0 and 3 is lowered to 1,
    // while both ends of the range and 0.25 stay as given.
    const struct {
        float given, kept;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
    for (const auto& c : cases) {
        source.SetVolume(c.given);
        EXPECT_FLOAT_EQ(source.Volume(), c.kept) << "given " << c.given;
    }
}

TEST_F(AudioSourceVolume, ChangesReachVoicesAlreadyPlayingWithTheirScale) {
    source.SetClip(music);
    source.Play();
    source.PlayOneShot(score, 0.5f);
    // Each voice keeps its own scale, and a change of volume is multiplied by it: the clip gets
    // 0.6 and the one-shot 0.6 x 0.5 = 0.3.
    source.SetVolume(0.6f);
    EXPECT_FLOAT_EQ(VolumeNow(0), 0.6f);
    EXPECT_FLOAT_EQ(VolumeNow(1), 0.3f);
}

TEST_F(AudioSourceVolume, OneShotsStartAtTheSourceVolumeTimesTheirScale) {
    source.SetVolume(0.5f);
    source.PlayOneShot(click);
    source.PlayOneShot(click, 0.5f);
    // The product 0.5 x 4 = 2 is what gets capped at 1. Capping the scale first would give 0.5 x 1
    // = 0.5 instead.
    source.PlayOneShot(click, 4.0f);
    ASSERT_EQ(device.Played().size(), 3u);
    EXPECT_FLOAT_EQ(device.Played()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(device.Played()[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(device.Played()[2].volume, 1.0f) << "never louder than full volume";
}

TEST_F(AudioSourceVolume, AtZeroOneShotsPlaySilently) {
    source.SetVolume(0.0f);
    source.PlayOneShot(click);
    // The device also reports volume 0 for a voice that has ended, so this check is what shows
    // that the silent voice is really running.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(VolumeNow(0), 0.0f);
}

TEST_F(AudioSourceVolume, MuteSilencesVoicesThatPlayOnAndUnmuteRestoresThem) {
    source.SetVolume(0.8f);
    source.SetClip(music);
    source.Play();
    source.SetMute(true);
    source.PlayOneShot(click);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(VolumeNow(0), 0.0f);
    // Taken from the record of plays, so it shows that the click was silent from its very start
    // rather than turned down afterwards.
    EXPECT_FLOAT_EQ(device.Played()[1].volume, 0.0f) << "a one-shot started while muted";
    source.SetMute(false);
    EXPECT_FLOAT_EQ(VolumeNow(0), 0.8f);
    // Muting leaves the stored volume alone, which is how unmuting finds its way back to 0.8.
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
}

// One way of ending a source's voices. The text in `how` becomes part of the test's name, so it
// has to be unique and hold only characters GoogleTest accepts there, which rules out spaces.
struct Ending {
    const char* how;
    std::function<void(AudioSource&)> act;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class AudioSourceEnding : public AudioFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(AudioSourceEnding, StopsEveryVoiceOfTheSource) {
    AudioSource& source = MakeSource();
    AudioSource& bystander = MakeSource("Other");
    source.SetClip(music);
    // Looping music never ends by itself and the 0.5 s score far outlasts the one tick of 1/60 s
    // run below, so voices that are gone by then were ended by the act.
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(score);
    bystander.PlayOneShot(score);
    GetParam().act(source);
    driver.RunFrames(1);  // destruction completes at the end of the tick
    EXPECT_EQ(device.PlayingCount(), 1) << "only the other source's one-shot is left";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AudioSourceEnding,
    ::testing::Values(
        Ending{"DisablingTheSource", [](AudioSource& source) { source.SetEnabled(false); }},
        Ending{"DeactivatingTheObject",
               [](AudioSource& source) { source.Object().SetActive(false); }},
        Ending{"DestroyingTheObject",
               [](AudioSource& source) { GameObject::Destroy(source.Object()); }},
        Ending{"DestroyingTheSource", [](AudioSource& source) { GameObject::Destroy(source); }}),
    [](const auto& info) { return std::string(info.param.how); });

class AudioSourceRefusal : public AudioFixture {
  protected:
    // Declared before the source, so the exact entry counts in these tests also cover whatever
    // making the source might log.
    LogCapture log;
    AudioSource& source = MakeSource();
};

TEST_F(AudioSourceRefusal, AMissingClipLogsAWarningAndPlaysNothing) {
    source.Play();
    source.PlayOneShot(AudioClip{});
    EXPECT_TRUE(device.Played().empty());
    EXPECT_FALSE(source.IsPlaying());
    // One warning for each refused call and nothing besides.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource::Play : 'Speaker' has no clip"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource::PlayOneShot : 'Speaker'"));
}

TEST_F(AudioSourceRefusal, ADisabledSourceLogsAWarningAndPlaysNothing) {
    source.SetClip(music);
    // The clip is set beforehand, so a missing clip cannot be the reason for the refusal.
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(click);
    EXPECT_TRUE(device.Played().empty());
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot play while disabled"));
}

}  // namespace
}  // namespace engine
