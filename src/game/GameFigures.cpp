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

GameFigures GameFigures::Since(const GameFigures& earlier) const {
    GameFigures grown;
    for (int GameFigures::*field : kFields) {
        grown.*field = std::max(0, this->*field - earlier.*field);
    }
    return grown;
}
