/*
 * Copies the current save mode's values out of Settings as they are, and converts the two enum
 * ints only when asked, so a caller has to handle an empty optional before it can use a mode or a
 * difficulty.
 */
#include "game/StoredGame.h"

#include "game/DifficultLevelNames.h"
#include "settings/Settings.h"

namespace {

template <NamedEnum T>
std::optional<T> StoredEnum(int stored) {
    // Compares with the listed entries instead of casting outright, so a stored int that matches
    // no entry gives nullopt and not an enum value outside the list.
    for (const EnumEntry<T>& entry : EnumNames<T>::entries) {
        if (static_cast<int>(entry.value) == stored) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace

StoredGame StoredGame::Read() {
    return {
        .gameMode = Settings::GameMode(),
        .difficultLevel = Settings::DifficultLevel(),
        .level = Settings::Level(),
        .score = Settings::Score(),
        .remainTime = Settings::RemainTime(),
        .searchNum = Settings::SearchNum(),
        .shuffeNum = Settings::ShuffeNum(),
        .timeNum = Settings::TimeNum(),
        .pairNum = Settings::PairNum(),
        .board = Settings::Matrix(),
        .deal = Settings::Deal(),
    };
}

std::optional<GameMode> StoredGame::Mode() const {
    return StoredEnum<GameMode>(gameMode);
}

std::optional<DifficultLevel> StoredGame::Difficulty() const {
    return StoredEnum<DifficultLevel>(difficultLevel);
}
