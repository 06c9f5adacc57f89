// What a routine knows of whoever started it: a name for error lines.
#pragma once

#include <string>

namespace engine {

/// Something routines can belong to (an object or one of its components). The scheduler
/// borrows the owner; the owner stops its routines before it goes away.
class RoutineOwner {
  public:
    /// Names the owner in log lines, for example "MapUI on 'Board'".
    virtual std::string RoutineOwnerName() const = 0;

  protected:
    ~RoutineOwner() = default;

  private:
    friend class RoutineScheduler;

    // Set when a routine of this owner starts and never cleared: stopping an owner that
    // never had one (most objects of a tree being deactivated) needs no lookup.
    mutable bool hadRoutine = false;
};

}  // namespace engine
