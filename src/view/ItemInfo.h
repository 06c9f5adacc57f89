// What a card object shows: its picture number.
#pragma once

#include <cstdint>

#include "engine/core/Cloneable.h"

/// On the root of every card object; copied with the card template.
class ItemInfo : public engine::Cloneable<ItemInfo> {
  public:
    /// The picture number of the card, 0 for an empty cell.
    int32_t type = 0;
};
