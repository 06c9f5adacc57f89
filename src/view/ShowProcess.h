// A filled image: shows the share a dispatcher event carries.
#pragma once

#include <any>

#include "engine/core/Component.h"
#include "events/EventType.h"

namespace engine {
class Image;
}

/// Registers the first time it runs and stays registered until it is destroyed. None of
/// the game's own events carries a float; it is for screens that publish one.
class ShowProcess : public engine::Component {
  public:
    /// The fill amount becomes `data`, which must hold a float (std::bad_any_cast else).
    void Handle(Vorp::EventType e, const std::any& data);

    // Setting: the event to show.
    Vorp::EventType eventDispatcher = Vorp::EventType::NONE;
    /// The image on the same object, taken at the first run.
    engine::Image* process = nullptr;

  protected:
    void Start() override;
    void OnDestroy() override;
};
