// The framework's class-wide template helpers.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace Zarn::Core {

class BaseUtils {
  public:
    /// The template registered in the running world's prefabs under `path`, or null.
    static const engine::GameObject* LoadTemplate(std::string_view path);
    /// A pooled clone of the template at `name` (see SimplePool::Spawn), or null.
    static engine::GameObject* SpawnTemplateByName(std::string_view name);
};

}  // namespace Zarn::Core
