/*
 * Checks the music and sound holders through the fixture: a test stores the switch values it
 * needs, VisitHome brings the holders into being, and the test then reads their volumes and the
 * device's list of played clips. The stored values have to be in place before the visit that
 * creates the holders, because the tests expect volumes to be set at creation. Holders outlive
 * scene loads, so a test that needs new ones calls Restart first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AudioFixture.h"
#include "engine/log/Log.h"
#include "settings/Settings.h"

namespace {

using AudioHoldersTest = AudioFixture;

TEST_F(AudioHoldersTest, FreshInstallationPlaysLoopingMusicAndEffectsAtFullVolume) {
    VisitHome();

    ASSERT_NE(MusicBase::Instance(), nullptr);
    ASSERT_NE(SoundBase::Instance(), nullptr);
    EXPECT_EQ(PlayedCount("music"), 1);
    EXPECT_TRUE(LastPlayed().loop);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(SoundBase::Instance()->Source()->Volume(), 1.0f);
}

TEST_F(AudioHoldersTest, HoldersAreCreatedOnceAndSurviveSceneLoads) {
    VisitHome();
    MusicBase* music = MusicBase::Instance();
    SoundBase* sound = SoundBase::Instance();

    VisitHome();
    driver->RunFor(5.0);

    EXPECT_EQ(MusicBase::Instance(), music);
    EXPECT_EQ(SoundBase::Instance(), sound);
    EXPECT_EQ(World().FindComponents<MusicBase>(true).size(), 1u);
    EXPECT_EQ(World().FindComponents<SoundBase>(true).size(), 1u);
    // A second holder starting its own music, or the first one starting over, would bring this
    // count to 2.
    EXPECT_EQ(PlayedCount("music"), 1);
    EXPECT_GT(MusicVolume(), 0.0f) << "the music loops on across the load";
}

TEST_F(AudioHoldersTest, ALaterHolderIsLeftAloneAndDoesNotBecomeTheInstance) {
    // The stored 0 tells the two holders apart: the instance takes volume 0 from it, while the
    // later one is expected to keep 1.0.
    Store(Settings::SOUND, 0);
    VisitHome();

    World().Instantiate(*soundTemplate);

    ASSERT_EQ(World().FindComponents<SoundBase>().size(), 2u);
    for (SoundBase* holder : World().FindComponents<SoundBase>()) {
        const bool isInstance = holder == SoundBase::Instance();
        EXPECT_FLOAT_EQ(holder->Source()->Volume(), isInstance ? 0.0f : 1.0f);
        // Comparing two booleans checks both directions: the instance must be among the kept
        // objects and the later holder must not.
        EXPECT_EQ(holder->Object().GetScene() == &World().KeptObjects(), isInstance);
    }
}

TEST_F(AudioHoldersTest, TheStoredSwitchesSetTheVolumesAtCreation) {
    struct Case {
        std::optional<int> stored;
        float volume;
    };
    // Absent means on, and so does any value but 0.
    const Case cases[] = {{std::nullopt, 1.0f}, {1, 1.0f}, {0, 0.0f}, {5, 1.0f}, {-1, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        Store(Settings::MUSIC, c.stored);
        Store(Settings::SOUND, c.stored);
        VisitHome();

        EXPECT_FLOAT_EQ(MusicVolume(), c.volume);
        EXPECT_FLOAT_EQ(SoundBase::Instance()->Source()->Volume(), c.volume);
        // Holders survive a plain scene load, so without the restart the next case would read the
        // volume set by the previous one, such as 1.0 from the stored 1 when 0 is expected.
        Restart();
    }
}

TEST_F(AudioHoldersTest, EachEffectPlaysOnceByItsName) {
    VisitHome();
    SoundBase& sounds = *SoundBase::Instance();
    const struct {
        const engine::AudioClip& clip;
        const char* name;
    } effects[] = {{sounds.click, "click"},
                   {sounds.getScore, "getScore"},
                   {sounds.levelComplete, "levelComplete"},
                   {sounds.lose, "lose"},
                   {sounds.coins, "coins"},
                   {sounds.win, "win"}};

    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.name);
        // Taken anew for each effect, since the list already holds the music and the effects
        // played so far.
        const std::size_t before = device.Played().size();
        sounds.PlayOneShot(effect.clip);

        ASSERT_EQ(device.Played().size(), before + 1);
        EXPECT_EQ(LastPlayed().clip, effect.name);
        EXPECT_FALSE(LastPlayed().loop);
        EXPECT_FLOAT_EQ(LastPlayed().volume, 1.0f);
    }
}

// Buttons sit below the audio layer and find the click through its interface.
TEST_F(AudioHoldersTest, TheSoundHolderIsTheButtonsClick) {
    VisitHome();
    IClickSound* sound = World().FindComponent<IClickSound>();
    // The cast converts to the interface pointer, so both sides are compared as the same type and
    // must lead to the same object.
    ASSERT_EQ(sound, static_cast<IClickSound*>(SoundBase::Instance()));
    sound->PlayClick();
    EXPECT_EQ(PlayedCount("click"), 1);
}

TEST_F(AudioHoldersTest, EffectsOverlapAndAreSilentWithSoundOff) {
    Store(Settings::SOUND, 0);
    VisitHome();
    SoundBase& sounds = *SoundBase::Instance();

    sounds.PlayOneShot(sounds.click);
    sounds.PlayOneShot(sounds.click);

    // Both clicks reach the device although sound is off: switching off sets the volume to 0 and
    // does not skip the play, and the second click does not replace the first.
    EXPECT_EQ(PlayedCount("click"), 2);
    EXPECT_TRUE(sounds.Source()->IsPlaying());
    EXPECT_FLOAT_EQ(LastPlayed().volume, 0.0f);
}

TEST_F(AudioHoldersTest, AnEmptyClipIsSkippedWithAWarning) {
    VisitHome();
    SoundBase& sounds = *SoundBase::Instance();
    sounds.win = {};
    const std::size_t before = device.Played().size();
    // The capture has to exist before the call whose warning it collects.
    engine::LogCapture log;

    sounds.PlayOneShot(sounds.win);

    EXPECT_EQ(device.Played().size(), before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SoundBase::PlayOneShot"));
}

}  // namespace
