// Per-tick work that looks at the world once the tick is whole.
#pragma once

namespace engine {

class World;

/// Told at the end of each tick, after rendering, destruction and scene loads, in the
/// order added: what it sees is what the next tick starts from.
class TickObserver {
  public:
    virtual ~TickObserver() = default;
    virtual void EndOfTick(const World& world) = 0;
};

}  // namespace engine
