// The seam where a tick draws its frame.
#pragma once

namespace engine {

class World;

/// Draws the world once per tick, after the routines and steppers and before the
/// end-of-frame waits.
class FrameRenderer {
  public:
    virtual ~FrameRenderer() = default;
    virtual void Render(const World& world) = 0;
};

}  // namespace engine
