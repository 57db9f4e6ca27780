#pragma once
// BuySpinsScene: the small popup "jumborudevav/scenes/BuySpins" that buys one package of jumbo
// spins (namespace features::lobby::JumboRudevav). It takes the scene parameter "jumboData"
// (RudevavConfig::JumboData): the buy text gets the replacement "amount" = the package's spins,
// and the buy button starts the feature's purchase with that record (once per popup) and closes
// the popup.
// Without the parameter it logs the error and closes itself.
//
// Rules: main thread only.

#include <optional>
#include <string_view>

#include "core/base/RudevavConfig.h"
#include "core/scenes/SceneController.h"

namespace ui {
class LocalizedText;
}

namespace features::lobby::JumboRudevav {

class BuySpinsScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view TextSlug = "rudevav.jumbo_buy_spins";

    // --- Set in the scene
    ui::LocalizedText* buySpinsText = nullptr;

    void BuySpins();

    const std::optional<core::network::RudevavConfig::JumboData>& JumboData() const {
        return _jumboData;
    }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::optional<core::network::RudevavConfig::JumboData> _jumboData;
    bool _bought = false;
};

}  // namespace features::lobby::JumboRudevav
