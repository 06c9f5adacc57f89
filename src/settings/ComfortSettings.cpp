/*
 * Holds no state of its own: choices are read and written through Settings, and Toggle also
 * flushes the store.
 */
#include "settings/ComfortSettings.h"

#include "engine/app/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "settings/Settings.h"

float ComfortSettings::TextScale() {
    return LargerText() ? kLargerTextScale : 1.0f;
}

bool ComfortSettings::IsOn(std::string_view key) {
    return Settings::GetBool(key);
}

bool ComfortSettings::Toggle(std::string_view key) {
    Settings::SetBool(key, !IsOn(key));
    if (engine::PrefsStore* store = engine::Application::Preferences()) {
        store->Flush();
    }
    // Read back instead of assumed, so without a store the result is off, whatever was asked.
    return IsOn(key);
}
