/*
 * Keeps a load's progress display from moving backwards by comparing each new amount with the fill
 * already shown.
 */
#include "screens/LoadingBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"

void LoadingBar::Awake() {
    engine::Transform* progress = GetTransform().Find("Progress");
    progressImg = progress != nullptr ? progress->Object().GetComponent<engine::Image>() : nullptr;
}

void LoadingBar::FillAmount(float amount) {
    if (progressImg != nullptr) {
        // With the fill at 0.6, an amount of 0.4 leaves 0.6 and 0.8 raises it.
        progressImg->SetFillAmount(std::max(progressImg->FillAmount(), amount));
    }
}
