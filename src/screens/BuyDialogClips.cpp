/*
 * Builds both clips from one shared offset and duration, so closing mirrors opening.
 */
#include "screens/BuyDialogClips.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ClipBuilders.h"

void AddBuyDialogClips(engine::Animation& dialog, engine::Vector3 shown) {
    // Relative to `shown`; y is up, hence the minus.
    const engine::Vector3 below = {0.0f, -kBuyDialogDrop, 0.0f};
    dialog.AddClip(kOpenBuyDialog, engine::SlideAndFadeIn(shown, below, kBuyDialogSeconds));
    dialog.AddClip(kCloseBuyDialog, engine::SlideAndFadeOut(shown, below, kBuyDialogSeconds));
}
