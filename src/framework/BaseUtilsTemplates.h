// Templates by resource path, the map of preloaded ones, and instances made from them.
#pragma once

#include <string_view>

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace Zarn::Core::BaseUtils {

/// All of these use the templates registered with the running game loop's world; without
/// a loop there are none. A returned template lives as long as its registration.

/// The preloaded template stored under `path`, else the registered one at `path`, else
/// null.
const engine::GameObject* LoadTemplate(std::string_view path);
/// The registered template at "Templates/" + path (the preload map is not consulted).
const engine::GameObject* FastLoadTemplate(std::string_view path);
/// The registered template at "lang/common/Templates/" + path.
const engine::GameObject* LoadCommonTemplate(std::string_view path);

/// A new root object of the active scene cloned from LoadTemplate(path), at a world
/// position and Euler rotation in degrees; null when there is no such template.
engine::GameObject* Instantiate(std::string_view path, engine::Vector3 position,
                                engine::Vector3 rotation);

/// A pooled clone of the template at `name` (SimplePool::Spawn), or null.
engine::GameObject* SpawnTemplateByName(std::string_view name);

/// Stores every template registered directly in the folder `path` under `path` followed
/// by the template's name, replacing an earlier entry, and logs that text for each.
void PreloadTemplatesByPath(std::string_view path);
/// Preloads the battle effects and then the projectiles.
void PreloadTemplates();
/// Forgets every preloaded template.
void UnloadTemplates();

}  // namespace Zarn::Core::BaseUtils
