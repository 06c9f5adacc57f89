// The theme chooser's list: every theme, in the theme list's order.
#pragma once

#include "chooser/View.h"
#include "engine/core/Cloneable.h"

class ThemesView : public engine::Cloneable<ThemesView, View> {
  public:
    /// A new list of every theme of ThemeResource, each as a Theme*.
    std::optional<Data> GetData() override;
};
