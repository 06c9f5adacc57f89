/*
 * Guards a full-screen show with one flag, so that each opening is paired with at most one
 * closing.
 */
#include "ads/FullScreenAd.h"

void FullScreenAd::Show() {
    // The flag is tested first, so a Show during a show does not use up an ad loaded meanwhile.
    if (showing || !TakeLoaded()) {
        return;
    }
    showing = true;
    SetOverlay(OpenOverlay());
    RaiseLater(onOpening);
    OnShown();
}

void FullScreenAd::Close() {
    if (!showing) {
        return;
    }
    showing = false;
    CloseOverlay();
    OnClosing();
    RaiseLater(onClosed);
}

void FullScreenAd::Dismiss() {
    showing = false;
    CloseOverlay();
}
