#pragma once
// RudevavLabel: a rudevav's amount that alternates with its minimum bet every 5 seconds,
// amount first (namespace features::lobby::GameIcons). A rudevav without a minimum bet keeps
// showing its amount, refreshed every 5 seconds; an inactive one shows "- - - - - - - - -".
//
//   label.Init(game->Rudevavs().front());   // starts when the label's object is active
//
// The text renderer's label sits on the same object. The switching is a delayed action of the
// label, so it stops when the label's object is deactivated and starts again when enabled.
//
// Rules: main thread only.

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"

namespace core::data::Data {
class Rudevav;
}
namespace foundation {
class SkinableText;
}

namespace features::lobby::GameIcons {

class RudevavLabel : public platform::engine::Component {
public:
    enum class State { Amount = 0, Bet = 1 };

    static constexpr double SwitchSeconds = 5;
    static constexpr std::string_view InactiveText = "- - - - - - - - -";

    void Init(std::shared_ptr<core::data::Data::Rudevav> rudevav);
    void StartAnimating();
    void SwitchRudevavLabel();
    foundation::SkinableText* Label() const;
    State CurrentState() const { return _state; }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<core::data::Data::Rudevav> _rudevav;
    State _state = State::Amount;
};

}  // namespace features::lobby::GameIcons
