// The token that tells handles whether an object or component is still there.
#pragma once

#include <memory>

namespace engine {

/// Alive from construction until End (when the owner is destroyed). A copy is a new,
/// living token: a clone does not share its original's fate.
class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    void End() {
        ended = true;
        *alive = false;
    }
    bool Alive() const { return !ended; }
    /// What handles watch: expired once the owner is freed, false once it is destroyed.
    std::weak_ptr<const bool> Watch() const { return alive; }

  private:
    // Kept beside the shared flag so that the owner's own checks read no other memory.
    bool ended = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace engine
