// The record of the first joinable pair of a board: cell id to cell id, at most one entry.
#pragma once

#include <optional>
#include <utility>

/// A dictionary from cell id to cell id that holds no entry (no joinable pair) or one.
class PairRecord {
  public:
    PairRecord() = default;
    PairRecord(int keyId, int valueId) : entry(std::make_pair(keyId, valueId)) {}

    bool Empty() const { return !entry.has_value(); }
    int Count() const { return entry ? 1 : 0; }
    /// The entry (key id, value id), or nothing when the board has no joinable pair.
    const std::optional<std::pair<int, int>>& First() const { return entry; }

    bool operator==(const PairRecord& other) const = default;

  private:
    std::optional<std::pair<int, int>> entry;
};
