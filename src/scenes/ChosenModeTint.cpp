/*
 * Reads the picked mode anew each tick, so that changing it needs no notification.
 */
#include "scenes/ChosenModeTint.h"

#include "engine/render/Image.h"
#include "screens/HomeScene.h"

void ChosenModeTint::LateUpdate() {
    if (screen != nullptr && image != nullptr) {
        image->SetColor(screen->gameMode == mode ? chosen : other);
    }
}
