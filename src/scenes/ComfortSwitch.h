// A settings panel switch for one comfort choice, its caption saying "On" or "Off".
#pragma once

#include <string_view>

#include "engine/core/Cloneable.h"

namespace engine {
class Text;
}

/// The button's onClick is wired to Toggle. The larger-text choice takes effect on the
/// texts shown at once, and on every scene built afterwards.
class ComfortSwitch : public engine::Cloneable<ComfortSwitch> {
  public:
    // Settings.
    std::string_view key;
    engine::Text* state = nullptr;

    /// Flips the stored choice and shows it.
    void Toggle();

  protected:
    void OnEnable() override;

  private:
    void Show(bool on);
};
