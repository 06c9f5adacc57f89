// One entry of a list view: a component on the entry's object that shows one element.
#pragma once

#include <any>

#include "engine/core/Component.h"

class Item : public engine::Component {
  public:
    /// Shows `data`, one element of the view's list; a type the entry cannot show is an
    /// error of the call (std::bad_any_cast).
    virtual void UpdateUI(const std::any& data) = 0;
};
