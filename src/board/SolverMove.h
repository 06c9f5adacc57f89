// One joinable pair as the solver weighs it.
#pragma once

#include "Cell.h"

/// Two cells of one picture that a path joins, and how promising playing them looks.
struct SolverMove {
    Cell a;
    Cell b;
    int score = 0;  ///< higher is tried first
};
