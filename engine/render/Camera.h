// The orthographic camera: which part of the world the screen shows.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/core/Vector3.h"
#include "engine/input/ScreenPoint.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class World;

/// Looks down the z axis from its transform's world position (rotation is ignored). The
/// view is `2 * OrthographicSize()` world units high and as wide as the screen's aspect
/// makes it; the screen size comes from Screen. With a least aspect set, a screen narrower
/// than that shows a view of that aspect across its whole width instead, taller than
/// `2 * OrthographicSize()` (letterboxed), so that a picture laid out for it stays whole.
/// Screen pixels have y down from the top-left corner, world units y up.
class Camera : public Cloneable<Camera> {
  public:
    /// The first active and enabled camera in search order, or null: the one the frame is
    /// drawn with.
    static Camera* Main(const World& world);

    /// Half the view's height, in world units.
    float OrthographicSize() const { return orthographicSize; }
    /// Must be positive; other values are ignored with a warning.
    void SetOrthographicSize(float value);
    /// What the screen is cleared to before the frame is drawn.
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }

    /// The narrowest view kept whole, as width over height; 0 (the default) for none.
    float LeastAspect() const { return leastAspect; }
    void SetLeastAspect(float value) { leastAspect = value; }

    /// Width over height of the screen.
    float Aspect() const;
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;
    /// The world rectangle the screen shows.
    Rect ViewRect() const;

    /// The world point under a screen point, at z = 0.
    Vector3 ScreenToWorld(ScreenPoint point) const;
    /// Where a world point is drawn (z is ignored).
    ScreenPoint WorldToScreen(Vector3 point) const;

  private:
    float orthographicSize = 5.0f;
    float leastAspect = 0.0f;
    Color backgroundColor = Color::Black();
};

}  // namespace engine
