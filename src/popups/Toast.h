// A short message over the screen that goes away by itself.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

/// Lives on an object of its own, which it destroys once its time is up.
class Toast : public engine::Component {
  public:
    static constexpr double kSeconds = 2.0;

    /// Shows `text` in a child of `parent` for kSeconds of game time; traced as "toast".
    static Toast& Show(engine::GameObject& parent, std::string text);

    Toast();

  protected:
    void Update() override;

  private:
    double hideAt = 0.0;
};
