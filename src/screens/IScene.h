// A screen that the scene loader starts once its scene is in place.
#pragma once

#include "engine/routine/Routine.h"
#include "flow/GeneralOptions.h"

/// Carried by the object named like its scene; the loader runs Initialize on the shared
/// routine runner on the tick the load is done.
class IScene {
  public:
    virtual engine::Routine Initialize(GeneralOptions options) = 0;

  protected:
    ~IScene() = default;
};
