/*
 * Maps a difficulty to fixed dimensions; a value cast from outside the enum falls through to
 * nullopt.
 */
#include "BoardSize.h"

std::optional<BoardSize> BoardSize::ForDifficulty(DifficultLevel level) {
    switch (level) {
        case DifficultLevel::Normal:
            return BoardSize{7, 12};
        case DifficultLevel::Hard:
            return BoardSize{10, 18};
    }
    return std::nullopt;
}
