// A list kept in ascending order by its elements' own comparison.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// What PriorityList needs of its elements: an ordering (the sign of CompareTo), an
/// equality for Remove and Contains, and a text form.
template <class T>
concept Prioritized = requires(const T& a, const T& b) {
    { a.CompareTo(b) } -> std::convertible_to<int>;
    { a.Equals(b) } -> std::convertible_to<bool>;
    { a.ToString() } -> std::convertible_to<std::string>;
};

template <Prioritized T>
class PriorityList {
  public:
    using const_iterator = typename std::vector<T>::const_iterator;

    /// Sorted insertion. Ties: an item equal to the first element goes in front of it, one
    /// equal to the last (and greater than the first) behind it, and one equal to interior
    /// elements in front of all of them. With all priorities equal, the newest comes first.
    void Add(const T& item) {
        data.insert(data.begin() + static_cast<std::ptrdiff_t>(InsertionIndex(item)), item);
    }

    const T& operator[](std::size_t index) const { return data.at(index); }
    std::size_t Count() const { return data.size(); }
    const_iterator begin() const { return data.begin(); }
    const_iterator end() const { return data.end(); }

    void RemoveAt(std::size_t index) {
        data.erase(data.begin() + static_cast<std::ptrdiff_t>(index));
    }

    /// Removes the first element equal to the item; false when there is none.
    bool Remove(const T& item) {
        const auto found = std::find_if(data.begin(), data.end(), EqualTo(item));
        if (found == data.end()) {
            return false;
        }
        data.erase(found);
        return true;
    }

    /// Removes every match, keeping the order of the rest; gives how many went.
    template <class Predicate>
    std::size_t RemoveAll(Predicate match) {
        return std::erase_if(data, match);
    }

    void Clear() { data.clear(); }

    bool Contains(const T& item) const { return Exists(EqualTo(item)); }

    template <class Predicate>
    bool Exists(Predicate match) const {
        return std::any_of(data.begin(), data.end(), match);
    }

    template <class Predicate>
    std::optional<T> Find(Predicate match) const {
        const auto found = std::find_if(data.begin(), data.end(), match);
        return found == data.end() ? std::nullopt : std::optional<T>(*found);
    }

    template <class Predicate>
    std::optional<T> FindLast(Predicate match) const {
        const auto found = std::find_if(data.rbegin(), data.rend(), match);
        return found == data.rend() ? std::nullopt : std::optional<T>(*found);
    }

    /// A shallow copy: the same elements in the same order.
    PriorityList Copy() const { return *this; }

    /// Each element's text followed by one space; empty for an empty list.
    std::string ToString() const {
        std::string text;
        for (const T& item : data) {
            text += item.ToString();
            text += ' ';
        }
        return text;
    }

    /// True when no element compares greater than its successor.
    bool CheckConsistent() const {
        for (std::size_t i = 1; i < data.size(); ++i) {
            if (data[i - 1].CompareTo(data[i]) > 0) {
                return false;
            }
        }
        return true;
    }

  private:
    static auto EqualTo(const T& item) {
        return [&item](const T& element) { return element.Equals(item); };
    }

    // The comparison is always made on the new item, with a list element as argument.
    std::size_t InsertionIndex(const T& item) const {
        if (data.empty() || item.CompareTo(data.front()) <= 0) {
            return 0;
        }
        if (item.CompareTo(data.back()) >= 0) {
            return data.size();
        }
        // Invariant: data[lo] < item <= data[hi]; ends at the first element not less.
        std::size_t lo = 0;
        std::size_t hi = data.size() - 1;
        while (lo + 1 < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (item.CompareTo(data[mid]) > 0) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        return lo + 1;
    }

    std::vector<T> data;
};
