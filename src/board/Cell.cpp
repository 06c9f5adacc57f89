#include "Cell.h"

std::string Cell::ToString() const {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string text = "(";
    text += std::to_string(row);
    text += ',';
    text += std::to_string(col);
    text += ')';
    return text;
}
