// Boards written as text, so that a test case shows the board as the player sees it.
#pragma once

#include <cassert>
#include <string>
#include <string_view>
#include <vector>

#include "board/Matrix.h"

namespace boardtest {

/// '.' is an empty cell, 'A' to 'Z' are pictures 1 to 26 and 'a' to 'd' pictures 27 to 30.
inline int PictureOf(char symbol) {
    if (symbol >= 'A' && symbol <= 'Z') {
        return symbol - 'A' + 1;
    }
    if (symbol >= 'a' && symbol <= 'd') {
        return symbol - 'a' + 27;
    }
    assert(symbol == '.' && "board text uses '.', 'A'-'Z' and 'a'-'d'");
    return 0;
}

inline char SymbolOf(int picture) {
    if (picture == 0) {
        return '.';
    }
    if (picture >= 1 && picture <= 26) {
        return static_cast<char>('A' + picture - 1);
    }
    if (picture >= 27 && picture <= 30) {
        return static_cast<char>('a' + picture - 27);
    }
    return '?';
}

/// A matrix from its rows written TOP ROW FIRST, border included: the first string is row
/// rows - 1 (the top border) and the last string is row 0 (the bottom border).
inline Matrix BoardFromRows(const std::vector<std::string_view>& rows) {
    const int rowCount = static_cast<int>(rows.size());
    const int colCount = rowCount == 0 ? 0 : static_cast<int>(rows.front().size());
    Matrix matrix(rowCount, colCount);
    for (int r = 0; r < rowCount; ++r) {
        const std::string_view text = rows[rowCount - 1 - r];
        assert(static_cast<int>(text.size()) == colCount && "board rows differ in length");
        for (int c = 0; c < colCount; ++c) {
            matrix(r, c) = PictureOf(text[c]);
        }
    }
    return matrix;
}

/// The board in the same text form, top row first, one line per row.
inline std::string BoardToText(const Matrix& matrix) {
    std::string text;
    for (int r = matrix.Rows() - 1; r >= 0; --r) {
        for (int c = 0; c < matrix.Cols(); ++c) {
            text += SymbolOf(matrix(r, c));
        }
        text += '\n';
    }
    return text;
}

}  // namespace boardtest
