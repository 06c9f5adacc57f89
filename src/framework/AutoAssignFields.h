// Fills the marked members of another component with components found in the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"

/// Assigns when it is created (its Awake), and again on each Assign call. The component it
/// fills lists its marked members through IAutoAssignTarget; a component that does not has
/// none, and is left alone.
class AutoAssignFields : public engine::Component {
  public:
    /// Setting: the component whose marked members are filled; nothing when empty.
    engine::ObjectHandle<engine::Component> component;

    /// Stores in every marked member what its scope finds, null when nothing.
    void Assign() const;

  protected:
    void Awake() override { Assign(); }
};
