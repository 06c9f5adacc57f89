// Per-tick work that runs with the routines, such as tweens.
#pragma once

namespace engine {

/// Stepped once per tick right after the routine step, in the order added.
class TickStepper {
  public:
    virtual ~TickStepper() = default;
    virtual void Step(double deltaTime) = 0;
};

}  // namespace engine
