// The component an AutoAssignFields stores in a member of type T*, by the member's scope.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/AutoAssignAttribute.h"

/// The first T on `object` or on one of its ancestors, active or not; null when none.
template <class T>
T* FindInParents(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (T* found = at->template GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

/// What a member of type T* marked with `scope` on `from` receives; null when nothing is
/// found, and for a scope outside the enumeration.
template <class T>
T* FindForScope(const engine::Component& from, Scope scope) {
    const engine::GameObject& object = from.Object();
    switch (scope) {
        case Scope::Children:
            return object.GetComponentInChildren<T>(true);
        case Scope::Parent:
            return FindInParents<T>(object);
        case Scope::Global: {
            // A template belongs to no scene and so sees no loaded objects.
            const engine::Scene* scene = object.GetScene();
            return scene ? scene->GetWorld().FindComponent<T>() : nullptr;
        }
    }
    return nullptr;
}
