// The members of a component that AutoAssignFields fills, listed by the component itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "framework/AutoAssignAttribute.h"
#include "framework/AutoAssignSearch.h"

/// C++ has no reflection, so a component lists its marked members here, each with its
/// mark, instead of marking the fields (see IAutoAssignTarget). Each member is a pointer to
/// a component type, T*; it receives the T its scope finds, or null.
class AutoAssignMembers {
  public:
    /// A marked field of the component.
    template <class Owner, class T>
    AutoAssignMembers& Field(T* Owner::*field, AutoAssignAttribute mark) {
        fields.push_back(
            Assigner<Owner, T>(mark, [field](Owner& owner, T* value) { owner.*field = value; }));
        return *this;
    }
    /// A marked property of the component, stored through its setter.
    template <class Owner, class T>
    AutoAssignMembers& Property(void (Owner::*setter)(T*), AutoAssignAttribute mark) {
        properties.push_back(
            Assigner<Owner, T>(mark, [setter](Owner& owner, T* value) { (owner.*setter)(value); }));
        return *this;
    }

    /// Fills the members of `target`, the component that listed them: the fields first,
    /// then the properties, each in the order listed.
    void AssignAll(engine::Component& target) const;

  private:
    using Assign = std::function<void(engine::Component& target)>;

    template <class Owner, class T>
    static Assign Assigner(AutoAssignAttribute mark, std::function<void(Owner&, T*)> store) {
        return [mark, store = std::move(store)](engine::Component& target) {
            store(dynamic_cast<Owner&>(target), FindForScope<T>(target, mark.scope));
        };
    }

    std::vector<Assign> fields;
    std::vector<Assign> properties;
};
