#pragma once
// RudevavJourneyNewStart: the popup "rudevavjourney/scenes/RudevavJourneyNewStart" that asks
// before a new map replaces a running journey (namespace features::leagues::RudevavJourney).
//
//   parameters {"data": GetMapsResponse::SelectableMap}   (without it the popup closes)
//
// A money map shows the store's buy button, a joker map the joker price, any other map OK.
// OnPressPurchase buys the map; OnPressActive starts it and closes the popup once started.
//
// Rules: main thread only.

#include <optional>

#include "core/scenes/SceneController.h"
#include "features/leagues/rudevavjourney/JourneyRequests.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::ui {
class Text;
}
namespace ui {
class BuyButton;
}

namespace features::leagues::RudevavJourney {

class RudevavJourneyNewStart : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> headline;
    platform::engine::Ref<platform::engine::Object> jokerButton;
    platform::engine::Ref<platform::engine::Object> okButton;
    platform::engine::Ref<platform::ui::Text> jokerPriceText;
    platform::engine::Ref<ui::BuyButton> realPriceButton;

    const std::optional<GetMapsResponse::SelectableMap>& SelectedMap() const {
        return _selectedMap;
    }
    void OnPressPurchase();
    platform::engine::Task<void> OnPressActive();
    void OnPressCancel() { CloseScene(); }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::optional<GetMapsResponse::SelectableMap> _selectedMap;
};

}  // namespace features::leagues::RudevavJourney
