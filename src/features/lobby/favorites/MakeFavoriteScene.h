#pragma once
// MakeFavoriteScene: the popup "favorites/MakeFavorite" with a game's thumbnail and a heart
// that adds the game to the favourites or removes it (namespace features::lobby::Favorites).
// It takes the scene parameter "game"; without one it logs an error and closes at once.
//
// The description reads "favorites.remove_text" for a favourite, else "favorites.add_text",
// and keeps that text after a toggle; the heart shows the state. ToggleFavorite (bound to the
// heart) changes the favourites, flips the heart and closes the popup half a second later.
//
// Rules: main thread only.

#include <memory>
#include <string_view>

#include "core/scenes/SceneController.h"

namespace platform::ui {
class Toggle;
}
namespace core::data::Data {
class Game;
}
namespace ui {
class LocalizedText;
}
namespace features::lobby::GameIcons {
class SimpleGameIcon;
}

namespace features::lobby::Favorites {

class MakeFavoriteScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view RemoveTextSlug = "favorites.remove_text";
    static constexpr std::string_view AddTextSlug = "favorites.add_text";
    static constexpr double CloseDelaySeconds = 0.5;

    // --- Set in the scene
    GameIcons::SimpleGameIcon* gameIcon = nullptr;
    ui::LocalizedText* description = nullptr;
    platform::ui::Toggle* heartToggle = nullptr;

    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }
    bool IsFavorite() const { return _isFavorite; }
    void ToggleFavorite();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::shared_ptr<core::data::Data::Game> _game;
    bool _isFavorite = false;
};

}  // namespace features::lobby::Favorites
