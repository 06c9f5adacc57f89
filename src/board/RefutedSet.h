// The positions the solver has proved cannot be cleared, by their keys.
#pragma once

#include <cstddef>
#include <vector>

#include "BoardKey.h"

/// An open-addressing set that grows up to a bound on its entries and then keeps what it
/// has: forgetting a refuted position only costs a second search of it.
class RefutedSet {
  public:
    /// At most `maxEntries` keys are kept.
    explicit RefutedSet(size_t maxEntries);

    void Insert(const BoardKey& key);
    bool Contains(const BoardKey& key) const;
    size_t Size() const { return size; }

  private:
    size_t SlotOf(const BoardKey& key) const;
    void Grow();

    std::vector<BoardKey> slots;  ///< the all-zero key marks a free slot
    size_t size = 0;
    size_t maxEntries;
};
