#pragma once
// GoldenSlotIcon: the thumbnail of the player's first golden slot; a tap plays that game
// (namespace features::lobby::GoldenSlot). The game is taken when the icon wakes; without a
// golden slot the icon shows nothing and a tap does nothing.
//
// Rules: main thread only.

#include <memory>

#include "ui/DefaultButton.h"

namespace core::data::Data {
class Game;
}
namespace ui {
class RemoteImage;
}

namespace features::lobby::GoldenSlot {

class GoldenSlotIcon : public ui::DefaultButton {
public:
    // --- Set in the scene
    ui::RemoteImage* gameIcon = nullptr;

    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }

protected:
    void Awake() override;
    void ActualClick() override;

private:
    std::shared_ptr<core::data::Data::Game> _game;
};

}  // namespace features::lobby::GoldenSlot
