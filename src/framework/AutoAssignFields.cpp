/*
 * Asks the target component to declare its marked members, then fills those members on that same
 * component.
 */
#include "framework/AutoAssignFields.h"

#include "framework/IAutoAssignTarget.h"

void AutoAssignFields::Assign() const {
    engine::Component* target = component.Get();
    auto* marked = dynamic_cast<IAutoAssignTarget*>(target);
    // A null target also casts to null, so this test covers it too.
    if (marked == nullptr) {
        return;
    }
    AutoAssignMembers members;
    marked->DeclareAutoAssign(members);
    members.AssignAll(*target);
}
