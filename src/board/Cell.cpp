/*
 * Turns a cell into text, row first; negative coordinates keep their sign.
 */
#include "Cell.h"

std::string Cell::ToString() const {
    return "(" + std::to_string(row) + "," + std::to_string(col) + ")";
}
