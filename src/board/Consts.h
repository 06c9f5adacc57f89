// Fixed values of the board rules.
#pragma once

struct Consts {
    static constexpr float CellHeight = 32.0f;
    static constexpr float CellWidth = 28.0f;
    static constexpr float minX = 0.0f;
    static constexpr float minY = 0.0f;
    /// Two more than the number of pictures; also sets how often one picture may occur.
    static constexpr int teskNum = 32;
    /// The value of an empty cell; a cell blocks a path when its value is greater.
    static constexpr int NotBarrier = 0;
    static constexpr int initShuffeNumForLeisure = 3;
    static constexpr int initSearchNumForLeisure = 10;
    /// Leisure mode earns a free shuffle every time the score passes a multiple of this.
    static constexpr int neededScoreNumToExchange = 8000;
};
