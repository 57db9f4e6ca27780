#pragma once
// SimpleGameIcon: a plain game thumbnail that plays its game on a tap, used in popups (the
// favourite popup, the bet-select popups) (namespace features::lobby::GameIcons).
//
//   icon.thumbnailType = SimpleGameIcon::Type::Round;   // set in the scene
//   icon.SetGame(game);                                 // loads "games-live/<slug>/thumbnail.png"
//
// A tap applies the tiles' play rule (MayPlay: the level and the registered rules) and then
// plays the game without a category. Setting the game it already has loads nothing.
//
// Rules: main thread only.

#include <memory>
#include <string>

#include "ui/DefaultButton.h"

namespace core::data::Data {
class Game;
}
namespace ui {
class RemoteImage;
}

namespace features::lobby::GameIcons {

class SimpleGameIcon : public ui::DefaultButton {
public:
    enum class Type { Round = 0, ForegroundTower = 1, BackgroundTower = 2, Rectangle = 3 };

    // --- Set in the scene
    ui::RemoteImage* remoteImage = nullptr;
    Type thumbnailType = Type::Round;

    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }
    void SetGame(std::shared_ptr<core::data::Data::Game> game);
    // Loads the thumbnail of the shape when it is not the image's URL already.
    void SetGameIcon();
    // The thumbnail address of the shape; "" for an unknown shape.
    std::string ThumbnailUrl() const;

protected:
    void ActualClick() override;

private:
    std::shared_ptr<core::data::Data::Game> _game;
};

}  // namespace features::lobby::GameIcons
