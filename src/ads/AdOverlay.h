// The component at the root of an ad's overlay: it goes when its ad object goes.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// Each tick it refreshes the overlay from its ad, or destroys the overlay when the ad
/// object no longer exists (its unit was replaced while it was shown).
template <class Ad>
class AdOverlay : public engine::Component {
  public:
    explicit AdOverlay(std::weak_ptr<Ad> ad) : ad(std::move(ad)) { SetUpdates(true); }

  protected:
    /// A click listener that calls `action` on the ad while it exists.
    static std::function<void()> Calling(std::weak_ptr<Ad> target, void (Ad::*action)()) {
        return [target = std::move(target), action] {
            if (const std::shared_ptr<Ad> alive = target.lock()) {
                ((*alive).*action)();
            }
        };
    }

    void Update() final {
        if (const std::shared_ptr<Ad> alive = ad.lock()) {
            Refresh(*alive);
        } else {
            engine::GameObject::Destroy(Object());
        }
    }
    virtual void Refresh(Ad& /*shown*/) {}

    std::weak_ptr<Ad> ad;
};
