/*
 * Collects the graphics of an object tree and scales their alphas together. Gather walks the tree
 * and stores each graphic's alpha with a setter; Apply later multiplies through those without
 * walking again.
 */
#include "engine/animation/TreeAlpha.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool TreeAlpha::Target::Live() const {
    // The lock fails once the flag is freed; a false flag marks a component destroyed but still in
    // memory.
    const auto flag = alive.lock();
    return flag && *flag;
}

void TreeAlpha::Gather(const GameObject& root) {
    // Must come before the walk: a new component may reuse a freed one's address and would pass
    // for known.
    std::erase_if(targets, [](const Target& target) { return !target.Live(); });
    GatherObject(root);
}

void TreeAlpha::GatherObject(const GameObject& object) {
    // An object draws its first graphic only, so that is the one to fade.
    Remember(object.GetComponent<Graphic>());
    Remember(object.GetComponent<SpriteRenderer>());
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        GatherObject(transform.GetChild(i).Object());
    }
}

template <class T>
void TreeAlpha::Remember(T* holder) {
    const auto known = [holder](const Target& target) { return target.component == holder; };
    if (!holder || std::any_of(targets.begin(), targets.end(), known)) {
        return;
    }
    // Alpha is read only at this first meeting, so gathering again in mid-fade does not take a
    // faded value for the full one.
    targets.push_back({holder->Liveness(), holder, holder->Alpha(),
                       [holder](float alpha) { holder->SetAlpha(alpha); }});
}

void TreeAlpha::Apply(float alpha) const {
    for (const Target& target : targets) {
        if (target.Live()) {
            target.setAlpha(target.fullAlpha * alpha);
        }
    }
}

}  // namespace engine
