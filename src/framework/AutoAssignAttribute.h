// The mark on a member that an AutoAssignFields fills, and where it searches.
#pragma once

/// Where the value of a marked member is looked for, seen from the marked component.
enum class Scope {
    Children = 0,  // on its object or below it, inactive objects included
    Parent = 1,    // on its object or one of its ancestors
    Global = 2,    // the first one on an active object of the loaded scenes
};

/// Declared with each member in AutoAssignMembers, in place of a mark on the field.
struct AutoAssignAttribute {
    Scope scope = Scope::Children;
};
