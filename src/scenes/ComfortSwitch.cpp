/*
 * Shows the stored choice whenever the switch is enabled, and after a flip shows the new one and
 * reapplies the text scale.
 */
#include "scenes/ComfortSwitch.h"

#include "engine/render/Text.h"
#include "settings/ComfortSettings.h"

void ComfortSwitch::Toggle() {
    Show(ComfortSettings::Toggle(key));
    engine::Text::SetSizeScale(ComfortSettings::TextScale());
}

void ComfortSwitch::OnEnable() {
    Show(ComfortSettings::IsOn(key));
}

void ComfortSwitch::Show(bool on) {
    if (state != nullptr) {
        state->SetText(on ? "On" : "Off");
    }
}
