// The seam through which each tick takes its input snapshot.
#pragma once

namespace engine {

/// Called first in every tick, before any Update, to take this tick's input.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void Poll() = 0;
};

}  // namespace engine
