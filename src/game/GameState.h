// The states a game passes through, from the first board to the lost game.
#pragma once

#include <array>

#include "flow/EnumTraits.h"

enum class GameState : int {
    Entry = 0,
    LoadSavedGame = 1,
    StartGame = 2,
    EnterLevel = 3,  // playing: the board view takes touches only here
    EndLevel = 4,
    Matching = 5,  // a removal is playing on the board view
    ResetMap = 6,  // an automatic reshuffle is waiting
    CreateNextLevel = 7,
    EndGame = 8,
};

template <>
struct EnumNames<GameState> {
    static constexpr std::array<EnumEntry<GameState>, 9> entries{{
        {GameState::Entry, "Entry"},
        {GameState::LoadSavedGame, "LoadSavedGame"},
        {GameState::StartGame, "StartGame"},
        {GameState::EnterLevel, "EnterLevel"},
        {GameState::EndLevel, "EndLevel"},
        {GameState::Matching, "Matching"},
        {GameState::ResetMap, "ResetMap"},
        {GameState::CreateNextLevel, "CreateNextLevel"},
        {GameState::EndGame, "EndGame"},
    }};
};
