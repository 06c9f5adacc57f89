// Questions about objects: the animation playing, a named descendant, collider roles.
#pragma once

#include <string_view>

namespace engine {
class Animation;
class Collider2D;
class GameObject;
}  // namespace engine

namespace Zarn::Core::BaseUtils {

/// Whether the animation plays the state `name` followed by a number from 0 to 999
/// written without leading zeros ("Attack" matches "Attack0" to "Attack999").
bool IsAnimStateStartWith(const engine::Animation& stateInfo, std::string_view name);

/// The first object named exactly `name` among `go` and everything below it, active or
/// not, depth first in child order; null when none (or when `go` is null).
engine::GameObject* GetChildRecursive(engine::GameObject* go, std::string_view name);

/// Whether the collider's object has a tag containing "HitBox"; likewise "HurtBox".
bool IsHitBox(const engine::Collider2D& col);
bool IsHurtBox(const engine::Collider2D& col);

}  // namespace Zarn::Core::BaseUtils
