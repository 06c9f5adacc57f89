// Names and values of an enumeration, which C++ cannot list by itself.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

/// One value of an enumeration with its name as declared.
template <class T>
struct EnumEntry {
    T value;
    std::string_view name;
};

/// Specialised by the author of an enumeration, listing every value with its name:
///
///     template <>
///     struct EnumNames<GameState> {
///         static constexpr std::array<EnumEntry<GameState>, 2> entries{{
///             {GameState::Entry, "Entry"},
///             {GameState::LoadSavedGame, "LoadSavedGame"},
///         }};
///     };
template <class T>
struct EnumNames;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    { EnumNames<T>::entries.size() } -> std::convertible_to<std::size_t>;
};

/// The entries of T by ascending value, whatever order its trait lists them in.
template <NamedEnum T>
std::vector<EnumEntry<T>> AscendingEntries() {
    std::vector<EnumEntry<T>> entries(EnumNames<T>::entries.begin(), EnumNames<T>::entries.end());
    std::ranges::stable_sort(entries, {}, [](const EnumEntry<T>& entry) { return entry.value; });
    return entries;
}

/// The declared name of value; empty for a value the trait does not list.
template <NamedEnum T>
constexpr std::string_view EnumName(T value) {
    for (const EnumEntry<T>& entry : EnumNames<T>::entries) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}
