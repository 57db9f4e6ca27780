#pragma once
// GoldenSlotBuyIcon: the golden-slot offer for one game, shown in the bet-select popup
// (namespace features::lobby::GoldenSlot). For a golden game it shows the time left in its
// largest unit (taken when shown, not counted down) and hides the buy button; otherwise the
// buy button opens the buy dialog. It shows itself again on each Updated of the feature.
//
// Rules: main thread only.

#include <chrono>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace core::data::Data {
class Game;
}
namespace ui {
class DefaultButton;
class LocalizedText;
class RemoteImage;
}  // namespace ui

namespace features::lobby::GoldenSlot {

class GoldenSlotBuyIcon : public platform::engine::Component {
public:
    // --- Set in the scene
    ui::RemoteImage* gameIcon = nullptr;
    ui::DefaultButton* iconButton = nullptr;
    ui::DefaultButton* buyButton = nullptr;
    ui::LocalizedText* timeLeft = nullptr;

    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }
    void SetGame(std::shared_ptr<core::data::Data::Game> game);
    // The buy button's action.
    void BuyGoldenSlot();
    // The line break and the time left in its largest unit, as timeLeft's suffix.
    static std::string TimeLeftSuffix(std::chrono::seconds left);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show();

    std::shared_ptr<core::data::Data::Game> _game;
    platform::engine::Subscription _updated;
};

}  // namespace features::lobby::GoldenSlot
