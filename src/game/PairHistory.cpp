/*
 * Keeps the snapshots in a vector whose back is the newest, so Push and Pop both work at that end.
 */
#include "game/PairHistory.h"

#include <utility>

void PairHistory::Push(Before before) {
    entries.push_back(std::move(before));
}

std::optional<PairHistory::Before> PairHistory::Pop() {
    if (entries.empty()) {
        return std::nullopt;
    }
    // Moved out first, because pop_back destroys the element.
    std::optional<Before> newest(std::move(entries.back()));
    entries.pop_back();
    return newest;
}

void PairHistory::Clear() {
    entries.clear();
}
