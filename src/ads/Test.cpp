/*
 * Drives the ad facade by hand from a test screen. Awake initialises it, Update polls it to colour
 * the two marks, and the button methods ask it to show an ad. Only the rewarded ad passes
 * callbacks, which end in Report.
 */
#include "ads/Test.h"

#include "ads/Media.h"
#include "engine/core/ObjectHandle.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace {

engine::Color ReadyColor(bool loaded) {
    return loaded ? engine::Color::Red() : engine::Color::White();
}

}  // namespace

void Test::Awake() {
    Media::Initialize();
}

void Test::Update() {
    // Each mark is optional; a screen without one still updates the other.
    if (r) {
        r->SetColor(ReadyColor(Media::RewardedLoaded()));
    }
    if (i) {
        i->SetColor(ReadyColor(Media::InterstitialLoaded()));
    }
}

void Test::Banner() {
    Media::Show(Media::Type::Banner);
}

void Test::Interstitial() {
    Media::Show(Media::Type::Interstitial);
}

void Test::Rewarded() {
    // The reward comes a tick or more later, when this screen may be gone.
    const engine::ObjectHandle<Test> self(this, Liveness());
    Media::Show(
        Media::Type::Rewarded,
        [self] {
            // Get gives null once the screen is gone, and the outcome is then dropped, neither
            // shown nor logged.
            if (Test* screen = self.Get()) {
                screen->Report("Rewarded complete",
                               "Rewarded complete "
                               "------------------------------------------------------");
            }
        },
        [self] {
            if (Test* screen = self.Get()) {
                screen->Report("Rewarded fail",
                               "Rewarded fail "
                               "---------------------------------------------------------");
            }
        });
}

void Test::Report(const char* shown, const char* logged) {
    if (text) {
        text->SetText(shown);
    }
    // Logged even when the screen has no text to show it on.
    engine::Log::Info(logged);
}
