// Independent answers to the board questions, for checking and measuring the real searches.
#pragma once

#include <cstdint>
#include <random>

#include "board/Cell.h"
#include "board/Matrix.h"
#include "board/PairRecord.h"

namespace reference {

/// Joinability by breadth-first search over straight runs of empty cells: at most three
/// segments from a to b, two different cells with the same picture.
bool BfsJoinable(const Matrix& matrix, const Cell& a, const Cell& b);

/// The first pair as the plain double loop over all cells finds it with the path rule.
PairRecord LiteralAvailablePair(const Matrix& matrix);

/// The same loop with the breadth-first test in place of the path rule.
PairRecord BfsAvailablePair(const Matrix& matrix);

/// Number of joinable pairs (unordered) on the board, by the breadth-first test.
int CountJoinablePairs(const Matrix& matrix);

/// Exchanges cards between occupied cells until no pair is joinable; false when it gave up
/// after `maxSwaps` exchanges. Keeps the pictures and the occupied cells.
bool MakeStuck(Matrix& matrix, std::mt19937& rng, int maxSwaps = 200000);

/// Empties `pairs` random pairs of equal cards.
void RemoveRandomPairs(Matrix& matrix, int pairs, std::mt19937& rng);

}  // namespace reference
