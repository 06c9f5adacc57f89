/*
 * Narrows an element's visible area viewport by viewport on the way from its parent to the root.
 * An empty optional means nothing clips it, while a zero-sized rectangle means it is clipped away
 * entirely, so callers must tell the two apart.
 */
#include "engine/render/Clipping.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScrollView.h"

namespace engine {

ScreenRect Intersect(ScreenRect a, ScreenRect b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    // Spans 0 to 10 and 15 to 20 give right - left = 10 - 15 = -5, which the clamp turns into 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

std::optional<ScreenRect> ClipFor(const GameObject& object) {
    std::optional<ScreenRect> clip;
    for (const GameObject* at = object.Parent(); at; at = at->Parent()) {
        const RectTransform* viewport = at->GetComponent<RectTransform>();
        if (!viewport || !at->GetComponent<ScrollView>()) {
            continue;
        }
        const ScreenRect rect = viewport->GetScreenRect();
        clip = clip ? Intersect(*clip, rect) : rect;
    }
    return clip;
}

}  // namespace engine
