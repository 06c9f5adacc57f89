// A component with members that an AutoAssignFields fills.
#pragma once

#include "framework/AutoAssignMembers.h"

/// Implemented beside engine::Component by a component whose members are marked:
///
///     class HUD1 : public engine::Component, public IAutoAssignTarget {
///         void DeclareAutoAssign(AutoAssignMembers& members) override {
///             members.Field(&HUD1::pausePopup, {Scope::Children});
///         }
///         PausePopup* pausePopup = nullptr;
///     };
class IAutoAssignTarget {
  public:
    virtual ~IAutoAssignTarget() = default;
    /// Lists the marked members; called on each AutoAssignFields::Assign.
    virtual void DeclareAutoAssign(AutoAssignMembers& members) = 0;
};
