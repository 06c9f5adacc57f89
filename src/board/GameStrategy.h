// The nine ways cards slide after a pair is removed, one per level.
#pragma once

enum class GameStrategy : int {
    Normal = 1,
    Bottom = 2,
    Top = 3,
    Left = 4,
    Right = 5,
    LeftAndRight = 6,
    TopAndBottom = 7,
    XCenter = 8,
    YCenter = 9,
};

/// min(level, 9): level 1 is Normal, 9 and above YCenter, level 0 gives value 0 (no strategy).
GameStrategy GameStrategyForLevel(int level);
