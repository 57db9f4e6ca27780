#pragma once
// RudevavAmountDisplay: one rudevav of the game in a bet-select popup, its picture and its
// running amount (namespace features::lobby).
//
//   display.SetRudevav(game->Rudevavs()[0]);   // an inactive rudevav turns the picture grey
//
// Rules: main thread only.

#include <memory>

#include "platform/engine/Component.h"

namespace core::data::Data {
class Rudevav;
}
namespace foundation {
class SkinableImage;
}
namespace features::lobby::GameIcons {
class RudevavLabel;
}

namespace features::lobby {

class RudevavAmountDisplay : public platform::engine::Component {
public:
    // --- Set in the scene
    foundation::SkinableImage* rudevavDisplay = nullptr;
    GameIcons::RudevavLabel* rudevavLabel = nullptr;

    const std::shared_ptr<core::data::Data::Rudevav>& Rudevav() const { return _rudevav; }
    // Keeps the rudevav; an inactive one greys the picture at once; then the label shows it.
    void SetRudevav(std::shared_ptr<core::data::Data::Rudevav> rudevav);

private:
    std::shared_ptr<core::data::Data::Rudevav> _rudevav;
};

}  // namespace features::lobby
