/*
 * Builds running counts of occupied cells along each row and column, so a line test compares two
 * counts.
 */
#include "OccupancyIndex.h"

void OccupancyIndex::Rebuild(const Matrix& source) {
    // Set first, because Occupied reads through this pointer.
    matrix = &source;
    const int rows = source.Rows();
    const int cols = source.Cols();
    // The extra entry holds the leading 0: a row 0,5,0,7 gives 0,0,1,1,2.
    rowPrefix.assign(static_cast<size_t>(rows) * (cols + 1), 0);
    colPrefix.assign(static_cast<size_t>(cols) * (rows + 1), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int occupied = Occupied(r, c) ? 1 : 0;
            rowPrefix[r * (cols + 1) + c + 1] = rowPrefix[r * (cols + 1) + c] + occupied;
            colPrefix[c * (rows + 1) + r + 1] = colPrefix[c * (rows + 1) + r] + occupied;
        }
    }
}
