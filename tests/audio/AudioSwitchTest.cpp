/*
 * Runs the same checks on different switch classes by wrapping each switch in a record of its
 * setting key, its toggle, its icon and the audio source it drives. AllSwitches builds the
 * components in the current world and shows them; a toggle is then followed through the stored
 * value, the holder's volume and the icon. VisitHome comes first wherever a toggle should take
 * effect, because without a holder a toggle changes nothing. The records point into world objects,
 * so a new set is built after each visit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "AudioFixture.h"
#include "audio/AudioSetting.h"
#include "audio/MusicButton.h"
#include "audio/SoundButton.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "settings/Settings.h"

namespace {

// Only the name is filled in, which is enough for Shown to tell the on icon from the off icon.
engine::Sprite Named(std::string name) {
    engine::Sprite sprite;
    sprite.name = std::move(name);
    return sprite;
}

// One switch on screen, whichever class it is: what it flips, the icon showing it, and
// the audio source it drives.
struct Switch {
    std::string_view key;
    std::function<void()> toggle;
    engine::Image* icon;
    std::function<engine::AudioSource*()> source;
};

class AudioSwitchTest : public AudioFixture {
  protected:
    // The switch's object starts inactive so that its settings are in place before it is
    // shown, as a scene builds it.
    template <class SwitchComponent>
    SwitchComponent& AddSwitch() {
        engine::GameObject& object = World().CreateObject("Switch");
        object.SetActive(false);
        auto& component = object.AddComponent<SwitchComponent>();
        component.toggleOnIcon = Named("on");
        component.toggleOffIcon = Named("off");
        // Still inactive when returned: the caller assigns the icon pointers first and activates
        // the object afterwards.
        return component;
    }

    engine::Image& AddIcon(const char* name) {
        return World().CreateObject(name).AddComponent<engine::Image>();
    }

    Switch MusicSwitch(engine::Image& icon, std::function<void()> toggle) {
        // The source is looked up at each call instead of being stored, so a record can be built
        // before the holder exists and does not keep a pointer to an old one.
        return {Settings::MUSIC, std::move(toggle), &icon,
                [] { return MusicBase::Instance()->Source(); }};
    }
    Switch SoundSwitch(engine::Image& icon, std::function<void()> toggle) {
        return {Settings::SOUND, std::move(toggle), &icon,
                [] { return SoundBase::Instance()->Source(); }};
    }

    // Every switch the game has, shown: the two buttons and both halves of the panel.
    std::vector<Switch> AllSwitches() {
        auto& music = AddSwitch<MusicButton>();
        music.musicIcon = &AddIcon("MusicIcon");
        auto& sound = AddSwitch<SoundButton>();
        sound.soundIcon = &AddIcon("SoundIcon");
        auto& panel = AddSwitch<AudioSetting>();
        panel.musicIcon = &AddIcon("PanelMusicIcon");
        panel.soundIcon = &AddIcon("PanelSoundIcon");
        // Activated only now that every icon pointer is set, since showing a switch is what makes
        // it pick its icon.
        for (engine::GameObject* object : {&music.Object(), &sound.Object(), &panel.Object()}) {
            object->SetActive(true);
        }
        // The captured names are themselves references, so the lambdas refer to the components in
        // the world and stay valid after this function returns. Two switches share each key: a
        // button and one half of the panel.
        return {MusicSwitch(*music.musicIcon, [&music] { music.ToggleMusic(); }),
                SoundSwitch(*sound.soundIcon, [&sound] { sound.ToggleSound(); }),
                MusicSwitch(*panel.musicIcon, [&panel] { panel.ToggleMusic(); }),
                SoundSwitch(*panel.soundIcon, [&panel] { panel.ToggleSound(); })};
    }
};

std::string Shown(const Switch& audioSwitch) {
    return audioSwitch.icon->GetSprite().name;
}

TEST_F(AudioSwitchTest, ShowsTheStoredStateWhenShown) {
    struct Case {
        std::optional<int> stored;
        const char* icon;
    };
    // An absent value and any value other than 0 count as on, so 5 shows the same icon as 1.
    const Case cases[] = {{std::nullopt, "on"}, {1, "on"}, {0, "off"}, {5, "on"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        Store(Settings::MUSIC, c.stored);
        Store(Settings::SOUND, c.stored);
        VisitHome();

        // No restart is needed between cases: only icons are checked here, and these switches are
        // created after the values were stored.
        for (const Switch& audioSwitch : AllSwitches()) {
            SCOPED_TRACE(audioSwitch.key);
            EXPECT_EQ(Shown(audioSwitch), c.icon);
        }
    }
}

TEST_F(AudioSwitchTest, ToggleFlipsVolumeIconAndStoredValue) {
    struct Case {
        std::optional<int> stored;
        int storedAfter;
        float volumeAfter;
        const char* iconAfter;
    };
    // A toggle writes only 0 or 1, whatever number was there: 5 counts as on and becomes 0, and 0
    // becomes 1.
    const Case cases[] = {{std::nullopt, 0, 0.0f, "off"},
                          {1, 0, 0.0f, "off"},
                          {5, 0, 0.0f, "off"},
                          {0, 1, 1.0f, "on"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        Store(Settings::MUSIC, c.stored);
        Store(Settings::SOUND, c.stored);
        VisitHome();

        for (const Switch& audioSwitch : AllSwitches()) {
            SCOPED_TRACE(audioSwitch.key);
            // The button that shares this key has already been toggled twice. With 5 stored it
            // leaves 1 behind, so without this reset the panel would start from 1 and the case
            // would not test 5 on it.
            Store(audioSwitch.key, c.stored);
            audioSwitch.toggle();

            EXPECT_EQ(Stored(audioSwitch.key), c.storedAfter);
            EXPECT_FLOAT_EQ(audioSwitch.source()->Volume(), c.volumeAfter);
            EXPECT_EQ(Shown(audioSwitch), c.iconAfter);
            // Toggled back to the stored state's counterpart, the boolean encoding holds.
            audioSwitch.toggle();
            // A first toggle that stored 0 means the second one switched back on, so true is
            // expected; after a stored 1 it is false.
            EXPECT_EQ(Settings::GetBool(audioSwitch.key), c.storedAfter == 0);
        }
    }
}

TEST_F(AudioSwitchTest, ToggleWritesTheStoreToDiskAtOnce) {
    VisitHome();
    for (const Switch& audioSwitch : AllSwitches()) {
        SCOPED_TRACE(audioSwitch.key);
        audioSwitch.toggle();

        // A second store on the folder reads only what the file holds.
        const engine::PrefsStore onDisk(folder.Path());
        // The default of -1 is a value no toggle writes, so a key missing from the file cannot
        // pass for a stored 0 or 1.
        EXPECT_EQ(onDisk.GetInt(audioSwitch.key, -1), Stored(audioSwitch.key));
    }
}

TEST_F(AudioSwitchTest, SwitchingMusicOffKeepsItPlayingSilently) {
    VisitHome();
    // No icon is assigned, so this also runs the toggle on a button that has none to update.
    auto& button = AddSwitch<MusicButton>();
    button.Object().SetActive(true);

    button.ToggleMusic();
    driver->RunFor(3.0);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    EXPECT_TRUE(MusicBase::Instance()->Source()->IsPlaying());

    button.ToggleMusic();
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    // Still one start after off and on again: the music ran on at volume 0 and was not restarted.
    EXPECT_EQ(PlayedCount("music"), 1);
}

TEST_F(AudioSwitchTest, SwitchedOffStateIsRememberedAfterARestart) {
    VisitHome();
    // Neither object is activated, and both toggles are still expected to store their value.
    auto& music = AddSwitch<MusicButton>();
    auto& sound = AddSwitch<SoundButton>();
    music.ToggleMusic();
    sound.ToggleSound();

    // The switched-off values must come back from storage, because the holders and switches
    // checked below are all created after this point.
    Restart();
    VisitHome();

    EXPECT_EQ(Stored(Settings::MUSIC), 0);
    EXPECT_EQ(Stored(Settings::SOUND), 0);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(SoundBase::Instance()->Source()->Volume(), 0.0f);
    for (const Switch& audioSwitch : AllSwitches()) {
        SCOPED_TRACE(audioSwitch.key);
        EXPECT_EQ(Shown(audioSwitch), "off");
    }
}

TEST_F(AudioSwitchTest, ToggleBeforeTheHolderExistsChangesNothing) {
    // VisitHome is deliberately absent, so there is no music holder for the toggle to drive.
    auto& button = AddSwitch<MusicButton>();
    button.musicIcon = &AddIcon("MusicIcon");
    button.Object().SetActive(true);
    engine::LogCapture log;

    button.ToggleMusic();

    // Expecting no value, and not merely one that reads as on, shows that the failed toggle wrote
    // nothing. The icon stays "on" because an absent value counts as on.
    EXPECT_EQ(Stored(Settings::MUSIC), std::nullopt);
    EXPECT_EQ(button.musicIcon->GetSprite().name, "on");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AudioSwitch::Toggle"));
}

}  // namespace
