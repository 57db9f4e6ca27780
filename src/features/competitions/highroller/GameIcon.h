#pragma once
// GameIcon: one game of the lounge (namespace features::competitions::Highroller): its round
// thumbnail and, for a game with a rudevav, the first rudevav on its label. A tap plays it.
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

namespace features::lobby::GameIcons {
class RudevavLabel;
}

namespace features::competitions::Highroller {

class EnterAnimation;

class GameIcon : public ui::DefaultButton {
public:
    // --- Set in the template
    ui::RemoteImage* slotIcon = nullptr;
    lobby::GameIcons::RudevavLabel* label = nullptr;

    void SetGame(std::shared_ptr<core::data::Data::Game> game);
    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }
    EnterAnimation* Animation();

protected:
    void ActualClick() override;

private:
    std::shared_ptr<core::data::Data::Game> _game;
    EnterAnimation* _enterAnimation = nullptr;
};

}  // namespace features::competitions::Highroller
