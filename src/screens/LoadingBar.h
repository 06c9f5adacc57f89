// A progress bar that follows a scene load and never moves back.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

/// Needs a child object named "Progress" with a fill-type image.
class LoadingBar : public engine::Cloneable<LoadingBar, engine::Component> {
  public:
    /// Raises the fill to `amount`; a smaller amount leaves it as it is.
    void FillAmount(float amount);

    /// The image of the child "Progress", found on creation; null when there is none.
    engine::Image* progressImg = nullptr;

  protected:
    void Awake() override;
};
