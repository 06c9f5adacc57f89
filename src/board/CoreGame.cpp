/*
 * Deals boards at random and answers path questions about them. The path methods wrap the matrix
 * in a MatrixGrid for the length of one call and pass the work to PathSearch, while
 * GetAvailablePair hands the whole board to a PairFinder.
 */
#include "CoreGame.h"

#include "Consts.h"
#include "MatrixGrid.h"
#include "PairFinder.h"
#include "PathSearch.h"
#include "Random.h"

namespace {

using Direct = PathSearch<MatrixGrid>;

}  // namespace

Matrix CoreGame::CreateMatrix(int row, int col) {
    Matrix matrix(row, col);  // all 0, the border included

    std::vector<int> count(Consts::teskNum + 1, 0);
    std::vector<Cell> freeCells;
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c) {
            freeCells.emplace_back(r, c);
        }
    }

    // A 7 x 12 board has 5 * 10 inner cells and gets 25 pairs; an odd number of cells would leave
    // one empty.
    const int pairs = (col - 2) * (row - 2) / 2;
    const int limit = Consts::teskNum / 4;
    for (int placed = 0; placed < pairs;) {
        const int picture = Random::BoardRange(1, Consts::teskNum - 1);
        // Counts rise by 2 up to the limit of 8. A full picture is drawn again without counting as
        // placed, so the loop can end only while 30 pictures of 8 cards are enough to fill the
        // board.
        if (count[picture] >= limit) {
            continue;
        }
        count[picture] += 2;
        for (int card = 0; card < 2; ++card) {
            if (freeCells.empty()) {
                break;
            }
            const int index = Random::BoardRange(0, static_cast<int>(freeCells.size()));
            matrix[freeCells[index]] = picture;
            // Removing the chosen cell keeps later cards from landing on it and overwriting half a
            // pair.
            freeCells.erase(freeCells.begin() + index);
        }
        ++placed;
    }
    return matrix;
}

std::vector<Cell> CoreGame::GetWayBetweenTwoCell(const Matrix& matrix, const Cell& cell1,
                                                 const Cell& cell2) {
    const Way way = Direct::FindWay(MatrixGrid(matrix), cell1, cell2);
    switch (way.length) {
        case 2:
            return {cell1, cell2};
        case 4:
            return {cell1, way.corner1, way.corner2, cell2};
        default:
            return {};
    }
}

bool CoreGame::CheckLineX(const Matrix& matrix, int y1, int y2, int x) {
    return MatrixGrid(matrix).LineX(y1, y2, x);
}

bool CoreGame::CheckLineY(const Matrix& matrix, int x1, int x2, int y) {
    return MatrixGrid(matrix).LineY(x1, x2, y);
}

int CoreGame::CheckRectX(const Matrix& matrix, const Cell& cell1, const Cell& cell2) {
    return Direct::RectX(MatrixGrid(matrix), cell1, cell2);
}

int CoreGame::CheckRectY(const Matrix& matrix, const Cell& cell1, const Cell& cell2) {
    return Direct::RectY(MatrixGrid(matrix), cell1, cell2);
}

int CoreGame::CheckMoreLineX(const Matrix& matrix, const Cell& cell1, const Cell& cell2, int type) {
    return Direct::MoreLineX(MatrixGrid(matrix), cell1, cell2, type);
}

int CoreGame::CheckMoreLineY(const Matrix& matrix, const Cell& cell1, const Cell& cell2, int type) {
    return Direct::MoreLineY(MatrixGrid(matrix), cell1, cell2, type);
}

PairRecord CoreGame::GetAvailablePair(const Matrix& matrix) {
    // One finder per thread keeps its buffers between calls without sharing them across threads.
    thread_local PairFinder finder;
    return finder.Find(matrix);
}
