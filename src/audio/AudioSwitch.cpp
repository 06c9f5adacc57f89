#include "audio/AudioSwitch.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "settings/Settings.h"

bool AudioSwitch::IsOn(std::string_view key) {
    // Not Settings::GetBool: that reads an absent key, or a 5, as off.
    const engine::PrefsStore* store = engine::Application::Preferences();
    return store == nullptr || store->GetInt(key, 1) != 0;
}

bool AudioSwitch::Toggle(std::string_view key, engine::AudioSource* source) {
    if (source == nullptr) {
        engine::Log::Error("AudioSwitch::Toggle : no audio holder for \"" + std::string(key) +
                           "\"");
        return IsOn(key);
    }
    source->SetVolume(IsOn(key) ? 0.0f : 1.0f);
    // The volume, truncated, is what is kept: the store then mirrors the source.
    Settings::SetBool(key, static_cast<int>(source->Volume()) == 1);
    if (engine::PrefsStore* store = engine::Application::Preferences()) {
        store->Flush();
    }
    return IsOn(key);
}

void AudioSwitch::ShowIcon(engine::Image* icon, bool on, const engine::Sprite& onIcon,
                           const engine::Sprite& offIcon) {
    if (icon != nullptr) {
        icon->SetSprite(on ? onIcon : offIcon);
    }
}
