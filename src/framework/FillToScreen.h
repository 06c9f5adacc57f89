// Scales a sprite so that it covers the camera's whole view.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/core/ObjectHandle.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vec2.h"

/// Stretches the sprite to the view's width and height when it becomes active (a missing
/// setting is filled in then), and again whenever the screen or the camera's size changes,
/// so that a resized window stays covered. Nothing happens without a sprite renderer or a
/// camera.
class FillToScreen : public engine::Cloneable<FillToScreen> {
  public:
    FillToScreen() { SetLateUpdates(true); }

    /// Setting: the sprite to stretch; its own object's when empty.
    engine::ObjectHandle<engine::SpriteRenderer> sprite;
    /// Setting: the camera whose view it covers; the main camera when empty.
    engine::ObjectHandle<engine::Camera> camera;

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Resize();

    // What the last resize fitted, to see when it must be done again.
    engine::Vec2 fittedScreen;
    float fittedHalfHeight = 0.0f;
};
