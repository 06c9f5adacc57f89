#include "RefutedSet.h"

namespace {

constexpr size_t kFirstSlots = 1024;

/// The zero key marks free slots, so a real zero key is stored as another value.
BoardKey Stored(const BoardKey& key) {
    return key == BoardKey{} ? BoardKey{1, 0} : key;
}

}  // namespace

RefutedSet::RefutedSet(size_t maxEntries) : slots(kFirstSlots), maxEntries(maxEntries) {}

size_t RefutedSet::SlotOf(const BoardKey& key) const {
    const size_t mask = slots.size() - 1;
    size_t slot = static_cast<size_t>(key.low) & mask;
    while (!(slots[slot] == BoardKey{}) && !(slots[slot] == key)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void RefutedSet::Insert(const BoardKey& key) {
    if (size >= maxEntries) {
        return;
    }
    // Kept at most half full, so a probe ends soon.
    if ((size + 1) * 2 > slots.size()) {
        Grow();
    }
    BoardKey& slot = slots[SlotOf(Stored(key))];
    if (slot == BoardKey{}) {
        slot = Stored(key);
        ++size;
    }
}

bool RefutedSet::Contains(const BoardKey& key) const {
    return slots[SlotOf(Stored(key))] == Stored(key);
}

void RefutedSet::Grow() {
    std::vector<BoardKey> old(slots.size() * 2);
    old.swap(slots);
    for (const BoardKey& key : old) {
        if (!(key == BoardKey{})) {
            slots[SlotOf(key)] = key;
        }
    }
}
