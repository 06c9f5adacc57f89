/*
 * Runs the stored assigners on one component, fields before properties, so a setter can already
 * read the filled fields.
 */
#include "framework/AutoAssignMembers.h"

void AutoAssignMembers::AssignAll(engine::Component& target) const {
    for (const Assign& assign : fields) {
        assign(target);
    }
    for (const Assign& assign : properties) {
        assign(target);
    }
}
