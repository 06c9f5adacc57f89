// The screen area a UI element may show in: inside every scroll view above it.
#pragma once

#include <optional>

#include "engine/input/ScreenRect.h"

namespace engine {

class GameObject;

/// The overlap of the viewports of the scroll views on the object's ancestors (not on the
/// object itself), or nothing when none clips it.
std::optional<ScreenRect> ClipFor(const GameObject& object);

/// The overlap of two rectangles; empty (zero size) when they do not meet.
ScreenRect Intersect(ScreenRect a, ScreenRect b);

}  // namespace engine
