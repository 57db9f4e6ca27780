#pragma once
// GamesCategory: one category of the lobby's game lists, built from a lobby cluster: its
// name, the slugs of its games in order, and the content address of a template of its own
// (none for the standard look).
//
//   GamesCategory top("top", {"book-of-ra", "lucky-7"});
//   top.ContentsEqual(other);     // same name and the same slugs in the same order
//
// Copies share the slug list (it never changes after construction): every tile of a list
// keeps a copy of its category, and "all" holds every game.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core::data {

class GamesCategory {
public:
    GamesCategory(std::string name, std::vector<std::string> games,
                  std::optional<std::string> customPrefabAddress = std::nullopt)
        : _name(std::move(name)),
          _games(std::make_shared<const std::vector<std::string>>(std::move(games))) {
        if (customPrefabAddress && !customPrefabAddress->empty()) {
            _customPrefabAddress = std::move(customPrefabAddress);
        }
    }

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& Games() const { return *_games; }
    // None for an empty address.
    const std::optional<std::string>& CustomPrefabAddress() const { return _customPrefabAddress; }

    bool ContentsEqual(const GamesCategory& other) const {
        return _name == other._name && (_games == other._games || *_games == *other._games);
    }

private:
    std::string _name;
    std::shared_ptr<const std::vector<std::string>> _games;
    std::optional<std::string> _customPrefabAddress;
};

}  // namespace core::data
