// Lays the children of a list's content out in one column, top first.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

/// On a scroll view's content: each tick, after the list has changed its entries, stacks
/// the active children from the top with `spacing` between them and makes the content as
/// tall as the stack, so that the view scrolls over all of it.
class ColumnLayout : public engine::Cloneable<ColumnLayout> {
  public:
    ColumnLayout() { SetLateUpdates(true); }

    /// Reference pixels between two entries.
    float spacing = 12.0f;

  protected:
    void LateUpdate() override;
};
