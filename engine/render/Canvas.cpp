/*
 * Finds an object's canvas by walking up its parents, and derives scale and size from the current
 * screen on each call, so a resize needs no notification.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace engine {

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) {
            // Overwritten by each canvas further up, so the outermost one remains.
            root = canvas;
        }
    }
    return root;
}

void Canvas::SetReferenceResolution(Vec2 value) {
    // ScaleFactor() divides by both components, so a zero must not be stored.
    if (value.x <= 0.0f || value.y <= 0.0f) {
        Log::Warning("Canvas::SetReferenceResolution : the resolution must be positive");
        return;
    }
    referenceResolution = value;
}

float Canvas::ScaleFactor() const {
    const Vec2 screen = Screen::Size();
    // With the default 720x1280 reference, a 1080x2400 screen gives min(1.5, 1.875) = 1.5, and
    // Size() is then 720x1600.
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vec2 Canvas::Size() const {
    return Screen::Size() * (1.0f / ScaleFactor());
}

}  // namespace engine
