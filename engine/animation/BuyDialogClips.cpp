/*
 * Gives a dialog its opening and closing clips, which fade it while sliding between `shown` and a
 * point offset by -kBuyDialogDrop in y.
 */
#include "engine/animation/BuyDialogClips.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ClipBuilders.h"

namespace engine {

void AddBuyDialogClips(Animation& dialog, Vector3 shown) {
    const Vector3 below = {0.0f, -kBuyDialogDrop, 0.0f};
    dialog.AddClip(kOpenBuyDialog, SlideAndFadeIn(shown, below, kBuyDialogSeconds));
    dialog.AddClip(kCloseBuyDialog, SlideAndFadeOut(shown, below, kBuyDialogSeconds));
}

}  // namespace engine
