// The fixed boards every benchmark runs on, built once from fixed seeds.
#pragma once

#include <string>
#include <vector>

#include "board/Matrix.h"

/// The kinds of board measured: new full boards, Hard boards with pairs removed, and Hard
/// boards with no joinable pair, full or partly cleared (the search's worst case).
enum class BoardKind { NormalFull, HardFull, HardCleared, HardStuckFull, HardStuckCleared };

inline constexpr BoardKind kAllBoardKinds[] = {BoardKind::NormalFull, BoardKind::HardFull,
                                               BoardKind::HardCleared, BoardKind::HardStuckFull,
                                               BoardKind::HardStuckCleared};

class BenchBoards {
  public:
    /// The boards of one kind, built on first use and kept for the program's lifetime.
    static const std::vector<Matrix>& Of(BoardKind kind);

    static std::string Name(BoardKind kind);
};
