/*
 * Keeps a sprite stretched over the camera's view. Enabling fills in missing handles and fits
 * once; after that each late update compares the screen size and the camera's half height with
 * those of the last fit, and refits only on a difference.
 */
#include "framework/FillToScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

void FillToScreen::OnEnable() {
    if (!sprite) {
        if (auto* own = Object().GetComponent<engine::SpriteRenderer>()) {
            sprite = engine::HandleOf(*own);
        }
    }
    if (!camera) {
        if (engine::Camera* main = engine::Camera::Main(Object().GetScene()->GetWorld())) {
            camera = engine::HandleOf(*main);
        }
    }
    Resize();
}

void FillToScreen::LateUpdate() {
    const engine::Vec2 screen = engine::Screen::Size();
    const bool moved = screen.x != fittedScreen.x || screen.y != fittedScreen.y;
    if (camera && (moved || camera->OrthographicSize() != fittedHalfHeight)) {
        Resize();
    }
}

void FillToScreen::Resize() {
    if (!sprite || !camera) {
        return;
    }
    engine::Transform& target = sprite->GetTransform();
    // The scale must be one before the bounds are read, or the old stretch would enter the new
    // one. With half height 5 and a 200 by 100 screen the view is 20 by 10, so 4 by 5 bounds give
    // scales 5 and 2.
    target.SetLocalScale(engine::Vector3::One());
    const engine::Rect bounds = sprite->Bounds();
    const float halfHeight = camera->OrthographicSize();
    const engine::Vec2 screen = engine::Screen::Size();
    target.SetLocalScale({(2.0f * halfHeight / screen.y * screen.x) / bounds.width,
                          2.0f * halfHeight / bounds.height, 0.0f});
    fittedScreen = screen;
    fittedHalfHeight = halfHeight;
}
