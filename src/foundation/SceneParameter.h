#pragma once
// SceneParameter: the parameter bag an opener hands to a scene (namespace foundation): text
// keys to values of any type, each kept with its exact type. Scenes read it with the typed
// reads ExtensionMethods::TryGetValueAs / GetValueAs, which test presence and type.
//
//   SceneParameter parameters("game", game);            // std::shared_ptr<Data::Game>
//   parameters.Add("userDefinedBet", std::int64_t{500});
//   std::int64_t bet = ExtensionMethods::GetValueAs<std::int64_t>(parameters, "userDefinedBet");
//
// Values are stored as given: 500 is an int, std::int64_t{500} a 64-bit integer, and a
// string literal is stored as std::string. An empty std::any (or nullptr) is "none".
//
// Logs and breadcrumbs show a bag through ValueText / ToJsonText: texts, numbers and booleans
// as they read, anything else by its type name only. Values such as a game session carry
// tokens, so their content never reaches a log line.
//
// Rules: main thread only. Add refuses a key that is already present (std::invalid_argument);
// Set adds or replaces.

#include <any>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace foundation {

class SceneParameter {
public:
    using Map = std::map<std::string, std::any, std::less<>>;
    using const_iterator = Map::const_iterator;

    SceneParameter() = default;
    // With a first pair, left out when the key is empty.
    template <class V>
    SceneParameter(std::string key, V&& value) {
        if (!key.empty()) {
            Add(std::move(key), std::forward<V>(value));
        }
    }

    template <class V>
    void Add(std::string key, V&& value) {
        if (_values.contains(key)) {
            throw std::invalid_argument("An item with the same key has already been added: " + key);
        }
        _values.emplace(std::move(key), Stored(std::forward<V>(value)));
    }
    template <class V>
    void Set(std::string key, V&& value) {
        _values.insert_or_assign(std::move(key), Stored(std::forward<V>(value)));
    }
    bool Remove(std::string_view key) {
        auto it = _values.find(key);
        if (it == _values.end()) {
            return false;
        }
        _values.erase(it);
        return true;
    }

    bool ContainsKey(std::string_view key) const { return _values.find(key) != _values.end(); }
    // The stored value, or nullptr when the key is absent.
    const std::any* Find(std::string_view key) const {
        auto it = _values.find(key);
        return it == _values.end() ? nullptr : &it->second;
    }
    std::size_t Count() const { return _values.size(); }
    const_iterator begin() const { return _values.begin(); }
    const_iterator end() const { return _values.end(); }
    const_iterator find(std::string_view key) const { return _values.find(key); }

    // A value as a log shows it: a text as it is, a number or bool in its plain form
    // ("500", "1.5", "true"), nullopt for none (an empty std::any or nullptr), and for any
    // other type its type name ("std::shared_ptr<core::data::Game>").
    static std::optional<std::string> ValueText(const std::any& value);
    // The bag as one JSON object of ValueText per key, none as null: {"bet":"500","x":null};
    // "{}" for an empty bag.
    std::string ToJsonText() const;

private:
    template <class V>
    static std::any Stored(V&& value) {
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, std::any>) {
            return std::forward<V>(value);
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> ||
                             std::is_same_v<D, std::string_view>) {
            return std::string(value);
        } else {
            return D(std::forward<V>(value));
        }
    }

    Map _values;
};

}  // namespace foundation
