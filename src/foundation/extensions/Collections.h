#pragma once
// Collection helpers (namespace foundation::ExtensionMethods) over standard containers.
//
//   int i = ExtensionMethods::FindIndex(games, [](const Game& g) { return g.slug == "x"; });
//   auto reward = ExtensionMethods::Random(possibleRewards);     // uniform over all items
//   auto grid = ExtensionMethods::ToMatrix(cells, 3);             // 3 rows, row by row
//   ExtensionMethods::ToDebugString(std::vector<int>{1, 2});       // "[1, 2]"
//
// "None" is a null pointer (raw or smart) or an empty std::optional; other values are never
// none.
//
// Rules: main thread only (Random uses the engine's random source); the rest is stateless.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/extensions/Numbers.h"

namespace foundation {

template <class T>
using Matrix = std::vector<std::vector<T>>;

namespace internal {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Whether a value is "none".
template <class T>
bool IsNone(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else {
        return false;
    }
}

int RandomIndex(std::size_t count);

template <class T>
std::string ItemText(const T& item) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(item));
    } else if constexpr (std::is_same_v<T, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return ExtensionMethods::ToStringInvariant(item);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(item);
    } else if constexpr (std::is_pointer_v<T> || IsOptional<T>::value || requires {
                             *item;
                             item == nullptr;
                         }) {
        return IsNone(item) ? std::string() : ItemText(*item);
    } else {
        std::ostringstream out;
        out << item;
        return out.str();
    }
}

}  // namespace internal

namespace ExtensionMethods {

// Appends the value unless it is none; an optional contributes its value.
template <class List, class V>
void AddIfNotNull(List& list, V&& value) {
    if (internal::IsNone(value)) {
        return;
    }
    if constexpr (internal::IsOptional<std::decay_t<V>>::value &&
                  !std::is_same_v<std::decay_t<V>, typename List::value_type>) {
        list.push_back(*std::forward<V>(value));
    } else {
        list.push_back(std::forward<V>(value));
    }
}

// Adds every item; true only when every item was new.
template <class Set, class Items>
bool AddRange(Set& set, const Items& items) {
    bool allNew = true;
    for (const auto& item : items) {
        allNew = set.insert(item).second && allNew;
    }
    return allNew;
}

template <class Items, class F>
void Each(Items&& items, F&& action) {
    for (auto&& item : items) {
        action(item);
    }
}

// Index of the first accepted item, -1 when none; std::invalid_argument ("predicate") when
// the predicate is empty.
template <class Items>
int FindIndex(const Items& items,
              const std::function<bool(const typename Items::value_type&)>& predicate) {
    if (!predicate) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'predicate')");
    }
    int index = 0;
    for (const auto& item : items) {
        if (predicate(item)) {
            return index;
        }
        ++index;
    }
    return -1;
}

template <class Items, class T>
int IndexOf(const Items& items, const T& item) {
    return FindIndex(items, [&](const auto& candidate) { return candidate == item; });
}

template <class Items, class T>
std::vector<int> FindAllIndexOf(const Items& values, const T& val) {
    std::vector<int> indices;
    int index = 0;
    for (const auto& item : values) {
        if (item == val) {
            indices.push_back(index);
        }
        ++index;
    }
    return indices;
}

template <class List>
bool IsNullOrEmpty(const List* list) {
    return list == nullptr || list->empty();
}
template <class List>
bool IsNullOrEmpty(const List& list) {
    if constexpr (requires { list.empty(); }) {
        return list.empty();
    } else {
        return internal::IsNone(list) || list->empty();
    }
}

// The same object, or equal counts and every item of a found in b (duplicates not counted).
template <class List>
bool IsSameContent(const List& a, const List& b) {
    if (&a == &b) {
        return true;
    }
    if (std::size(a) != std::size(b)) {
        return false;
    }
    for (const auto& item : a) {
        if (std::find(std::begin(b), std::end(b), item) == std::end(b)) {
            return false;
        }
    }
    return true;
}

// The most frequent item: an empty list gives the default, one or two items the first; an
// item counted more than half the length wins at once; otherwise the first to reach the
// highest count. Items that are none are never chosen.
template <class List>
typename List::value_type MostContainedObject(const List& array) {
    using T = typename List::value_type;
    const std::size_t count = std::size(array);
    if (count == 0) {
        return T{};
    }
    if (count <= 2) {
        return *std::begin(array);
    }
    const T* best = nullptr;
    std::size_t bestCount = 0;
    for (const auto& item : array) {
        if (internal::IsNone(item)) {
            continue;
        }
        std::size_t occurrences = 0;
        for (const auto& other : array) {
            if (other == item) {
                ++occurrences;
            }
        }
        if (occurrences > count / 2) {
            return item;
        }
        if (occurrences > bestCount) {
            best = &item;
            bestCount = occurrences;
        }
    }
    return best ? *best : T{};
}

// Removes the item at index and returns it; std::out_of_range past the end.
template <class List>
typename List::value_type PopAt(List& list, std::size_t index) {
    if (index >= list.size()) {
        throw std::out_of_range("PopAt: index past the end");
    }
    auto it = list.begin() + static_cast<std::ptrdiff_t>(index);
    typename List::value_type item = std::move(*it);
    list.erase(it);
    return item;
}

// An item drawn uniformly over all items; std::out_of_range for an empty list.
template <class List>
const typename List::value_type& Random(const List& list) {
    if (list.empty()) {
        throw std::out_of_range("Random: the list is empty");
    }
    return list[static_cast<std::size_t>(internal::RandomIndex(list.size()))];
}

// height x width; cell (i, j) is item width * i + j. std::invalid_argument when the list holds
// fewer than height * width items.
template <class List>
Matrix<typename List::value_type> ToMatrix(const List& list, std::size_t height,
                                           std::size_t width) {
    if (list.size() < height * width) {
        throw std::invalid_argument("ToMatrix: the list holds fewer than height x width items");
    }
    Matrix<typename List::value_type> matrix(height);
    for (std::size_t i = 0; i < height; ++i) {
        matrix[i].assign(list.begin() + static_cast<std::ptrdiff_t>(width * i),
                         list.begin() + static_cast<std::ptrdiff_t>(width * i + width));
    }
    return matrix;
}

// rows x (count / rows), row by row. std::invalid_argument for 0 rows or a count that is no
// multiple of rows.
template <class List>
Matrix<typename List::value_type> ToMatrix(const List& array, std::size_t rows) {
    if (rows == 0 || array.size() % rows != 0) {
        throw std::invalid_argument("ToMatrix: the count must be a multiple of a non-zero rows");
    }
    return ToMatrix(array, rows, array.size() / rows);
}

template <class List>
Matrix<typename List::value_type> ToMatrixByRow(const List& list, std::size_t rows) {
    return ToMatrix(list, rows);
}

// column rows of count / column items, row by row. std::invalid_argument for column 0.
template <class List>
Matrix<typename List::value_type> ToMatrixByColumn(const List& list, std::size_t column) {
    if (column == 0) {
        throw std::invalid_argument("ToMatrixByColumn: column must not be 0");
    }
    return ToMatrix(list, column, list.size() / column);
}

// "[" + the items' texts joined by ", " + "]"; an item that is none gives an empty text.
template <class Items>
std::string ToDebugString(const Items& items) {
    std::string text = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += internal::ItemText(item);
    }
    return text + "]";
}

}  // namespace ExtensionMethods
}  // namespace foundation
