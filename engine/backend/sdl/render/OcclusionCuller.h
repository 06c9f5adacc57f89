// Finding the draws of a frame that a later opaque rectangle hides completely, so that the
// software renderer need not copy pixels nobody sees.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/Rect.h"

namespace engine {

/// Conservative: a draw counts as hidden only when its bounds, widened by `margin` on every
/// side, lie inside a later cover narrowed by the same margin, so that the rounding of either
/// to whole pixels cannot let it show. Texts are never hidden (their size is known only once
/// rendered). Only covers of at least kMinCoverArea count: the big panels are what pays.
class OcclusionCuller {
  public:
    static constexpr float kMinCoverArea = 100.0f * 100.0f;

    /// Where an item paints every pixel of an upright rectangle with opaque colour; nothing
    /// when it is no such item.
    using CoverOf = std::function<std::optional<Rect>(const DrawItem&)>;

    /// One flag per item, true where the item cannot show.
    static std::vector<bool> Hidden(std::span<const DrawItem> items, const CoverOf& coverOf,
                                    float margin);
};

}  // namespace engine
