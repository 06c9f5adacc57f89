/*
 * Converts between screen pixels and world units with a single scale, PixelsPerUnit(), shared by
 * both axes so that pictures are not stretched. The view rectangle and both point conversions read
 * the screen size, the scale and the transform's position anew, so a resize or a camera move
 * counts from the next call. In x and y the two conversions undo each other, as long as neither
 * changes in between.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::Main(const World& world) {
    for (Camera* camera : world.FindComponents<Camera>()) {
        if (camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float value) {
    if (value <= 0.0f) {
        Log::Warning("Camera::SetOrthographicSize : the size must be positive");
        return;
    }
    orthographicSize = value;
}

float Camera::Aspect() const {
    return Screen::Width() / Screen::Height();
}

float Camera::PixelsPerUnit() const {
    if (Aspect() < leastAspect) {
        // Fits the width instead of the height. With size 5 and least aspect 0.5, a 400x1000
        // screen (aspect 0.4) gives 400 / 5 = 80 pixels per unit, so the view is 5 units wide and
        // 12.5 high.
        return Screen::Width() / (2.0f * orthographicSize * leastAspect);
    }
    return Screen::Height() / (2.0f * orthographicSize);
}

Rect Camera::ViewRect() const {
    const Vector3 centre = GetTransform().Position();
    const float ppu = PixelsPerUnit();
    const float halfWidth = Screen::Width() / ppu / 2.0f;
    const float halfHeight = Screen::Height() / ppu / 2.0f;
    return {centre.x - halfWidth, centre.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

Vector3 Camera::ScreenToWorld(ScreenPoint point) const {
    const Vector3 centre = GetTransform().Position();
    const float ppu = PixelsPerUnit();
    return {centre.x + (point.x - Screen::Width() / 2.0f) / ppu,
            centre.y - (point.y - Screen::Height() / 2.0f) / ppu, 0.0f};
}

ScreenPoint Camera::WorldToScreen(Vector3 point) const {
    const Vector3 centre = GetTransform().Position();
    const float ppu = PixelsPerUnit();
    return {Screen::Width() / 2.0f + (point.x - centre.x) * ppu,
            Screen::Height() / 2.0f - (point.y - centre.y) * ppu};
}

}  // namespace engine
