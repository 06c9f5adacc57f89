/*
 * Answers small questions about objects by comparing names and tags, without changing anything.
 * The matching is case-sensitive throughout.
 */
#include "framework/BaseUtilsQueries.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Collider2D.h"
#include "engine/core/GameObject.h"

namespace Zarn::Core::BaseUtils {
namespace {

bool TagContains(const engine::Collider2D& col, std::string_view part) {
    return col.Object().Tag().find(part) != std::string::npos;
}

}  // namespace

bool IsAnimStateStartWith(const engine::Animation& stateInfo, std::string_view name) {
    // Each candidate name is built and asked for in turn, so a miss costs 1000 queries. The bare
    // name without a number is not tried.
    for (int number = 0; number <= 999; ++number) {
        if (stateInfo.IsPlaying(std::string(name) + std::to_string(number))) {
            return true;
        }
    }
    return false;
}

engine::GameObject* GetChildRecursive(engine::GameObject* go, std::string_view name) {
    // One test covers both ends of the search: a null start returns null, and a match returns
    // itself before its children are visited.
    if (!go || go->Name() == name) {
        return go;
    }
    const engine::Transform& transform = go->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        // The first branch with a match ends the search, so a deep match under an early child wins
        // over a direct child further on.
        if (engine::GameObject* found = GetChildRecursive(&transform.GetChild(i).Object(), name)) {
            return found;
        }
    }
    return nullptr;
}

bool IsHitBox(const engine::Collider2D& col) {
    return TagContains(col, "HitBox");
}

bool IsHurtBox(const engine::Collider2D& col) {
    return TagContains(col, "HurtBox");
}

}  // namespace Zarn::Core::BaseUtils
