// The option bag that state changes and scene loads carry.
#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Values of any type by string key. It is a std::map, so callers use the usual indexer
/// to write; Get reads a value of a known type and fails loudly otherwise.
class GeneralOptions : public std::map<std::string, std::any, std::less<>> {
  public:
    /// A bag from alternating keys and values: Create("gameMode", GameMode::Time, ...).
    /// Throws std::invalid_argument for an odd count ("Number of items not even!"), a key
    /// that is not a string, or a repeated key. Text items (literals, views) are stored as
    /// std::string, so Get<std::string> reads them back.
    template <class... Items>
    static GeneralOptions Create(Items&&... items) {
        if (sizeof...(items) % 2 != 0) {
            throw std::invalid_argument("Number of items not even!");
        }
        return FromItems({Item(std::forward<Items>(items))...});
    }

    /// The value under key. Throws std::out_of_range when there is none and
    /// std::invalid_argument when it holds another type than T.
    template <class T>
    const T& Get(std::string_view key) const {
        const T* value = std::any_cast<T>(&Find(key));
        if (value == nullptr) {
            throw std::invalid_argument(Describe("GeneralOptions::Get item ", key,
                                                 " holds another type than the one asked for"));
        }
        return *value;
    }

  private:
    template <class Value>
    static std::any Item(Value&& value) {
        if constexpr (std::is_convertible_v<Value, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return std::forward<Value>(value);
        }
    }

    static GeneralOptions FromItems(std::vector<std::any> items);
    const std::any& Find(std::string_view key) const;
    static std::string Describe(std::string_view prefix, std::string_view key,
                                std::string_view suffix);
};
