/*
 * Empties the pair's two cells and leaves all other cards in place.
 */
#include "NormalStrategy.h"

#include "Consts.h"

void NormalStrategy::DoPair(Matrix& matrix, const Cell& cell1, const Cell& cell2) const {
    matrix[cell1] = Consts::NotBarrier;
    matrix[cell2] = Consts::NotBarrier;
}
