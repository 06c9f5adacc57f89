/*
 * Asks the engine, on waking, to keep its object across loads.
 */
#include "framework/DontDestroy.h"

#include "engine/core/GameObject.h"

namespace Zarn::Core {

void DontDestroy::Awake() {
    engine::GameObject::KeepAcrossLoads(Object());
}

}  // namespace Zarn::Core
