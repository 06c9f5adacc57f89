// The graphics of an object and of everything below it, faded together.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;

/// Fades every UI graphic (Graphic: images, texts) and every SpriteRenderer under an
/// object, active or not. Each keeps the alpha it had when first gathered as its full
/// alpha, and a fade multiplies that: a half-transparent shade stays half as opaque as the
/// rest, and a panel faded to 0 comes back as it was authored.
class TreeAlpha {
  public:
    /// Takes in the graphics under `root` not gathered yet and forgets the destroyed ones.
    void Gather(const GameObject& root);
    /// Sets every live graphic's alpha to its full alpha times `alpha`.
    void Apply(float alpha) const;

  private:
    struct Target {
        std::weak_ptr<const bool> alive;
        const Component* component;  // to know it again at the next gathering
        float fullAlpha;
        std::function<void(float)> setAlpha;

        /// Neither destroyed nor freed.
        bool Live() const;
    };

    void GatherObject(const GameObject& object);
    template <class T>
    void Remember(T* holder);

    std::vector<Target> targets;
};

}  // namespace engine
