// Enumerations the state machine tests run over.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "flow/EnumTraits.h"

namespace flow_test {

/// The game's own states, by the same names and values.
enum class Stage {
    Entry = 0,
    LoadSavedGame = 1,
    StartGame = 2,
    EnterLevel = 3,
    EndLevel = 4,
    Matching = 5,
    ResetMap = 6,
    CreateNextLevel = 7,
    EndGame = 8,
};

/// Values out of declaration order, one negative: the lowest is not the first declared.
enum class Light { Green = 5, Red = -1, Amber = 2 };

using Journal = std::vector<std::string>;

}  // namespace flow_test

template <>
struct EnumNames<flow_test::Stage> {
    using Stage = flow_test::Stage;
    static constexpr std::array<EnumEntry<Stage>, 9> entries{{
        {Stage::Entry, "Entry"},
        {Stage::LoadSavedGame, "LoadSavedGame"},
        {Stage::StartGame, "StartGame"},
        {Stage::EnterLevel, "EnterLevel"},
        {Stage::EndLevel, "EndLevel"},
        {Stage::Matching, "Matching"},
        {Stage::ResetMap, "ResetMap"},
        {Stage::CreateNextLevel, "CreateNextLevel"},
        {Stage::EndGame, "EndGame"},
    }};
};

template <>
struct EnumNames<flow_test::Light> {
    using Light = flow_test::Light;
    static constexpr std::array<EnumEntry<Light>, 3> entries{{
        {Light::Green, "Green"},
        {Light::Red, "Red"},
        {Light::Amber, "Amber"},
    }};
};

namespace flow_test {

/// The declared name of a state, for journal lines.
inline std::string Name(Stage stage) {
    for (const auto& [value, name] : EnumNames<Stage>::entries) {
        if (value == stage) {
            return std::string(name);
        }
    }
    return "?";
}

}  // namespace flow_test
