/*
 * Forwards to the running loop's prefab registry and to SimplePool; LoadTemplate reads the
 * registry directly and gives null without a loop.
 */
#include "framework/BaseUtils.h"

#include "engine/core/GameLoop.h"
#include "framework/SimplePool.h"

namespace Zarn::Core {

const engine::GameObject* BaseUtils::LoadTemplate(std::string_view path) {
    engine::GameLoop* loop = engine::GameLoop::Current();
    return loop ? loop->GetWorld().Prefabs().Load(path) : nullptr;
}

engine::GameObject* BaseUtils::SpawnTemplateByName(std::string_view name) {
    return SimplePool::Spawn(name);
}

}  // namespace Zarn::Core
