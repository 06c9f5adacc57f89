/*
 * Sums, differences and the stored form all go through kFields, so a field missing from that list
 * would be neither added nor stored, and reordering the list would misread figures stored before.
 */
#include "game/GameFigures.h"

#include <algorithm>

#include "game/SaturatingAdd.h"

GameFigures GameFigures::Plus(const GameFigures& more) const {
    GameFigures sum = *this;
    for (int GameFigures::*field : kFields) {
        sum.*field = SaturatingAdd(this->*field, more.*field);
    }
    return sum;
}

void GameFigures::AppendTo(std::vector<int32_t>& values) const {
    for (int GameFigures::*field : kFields) {
        values.push_back(this->*field);
    }
}

GameFigures GameFigures::ReadFrom(std::span<const int32_t> values, std::size_t first) {
    GameFigures figures;
    for (int GameFigures::*field : kFields) {
        figures.*field = values[first++];
    }
    return figures;
}

GameFigures GameFigures::Since(const GameFigures& earlier) const {
    GameFigures grown;
    for (int GameFigures::*field : kFields) {
        // Going from 5 to 8 gives 3; going from 8 to 5 gives -3, which is held at 0.
        grown.*field = std::max(0, this->*field - earlier.*field);
    }
    return grown;
}
