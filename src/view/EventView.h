// A count label: shows the value a dispatcher event carries.
#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "events/EventType.h"

namespace engine {
class Text;
}

/// Listens to `eventType` only while shown, so a hidden label holds no registration.
class EventView : public engine::Component {
  public:
    /// The count as decimal text; a zero shows `zeroConvert` instead, in bold. The bold
    /// stays for later values.
    void Handle(Vorp::EventType eventType, const std::any& data);

    // Settings.
    Vorp::EventType eventType = Vorp::EventType::NONE;
    engine::Text* text = nullptr;
    std::string zeroConvert = "0";

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
