#pragma once
// JumboRudevavBetSelect: the bet-select popup of a game whose first rudevav is a jumbo rudevav
// (namespace features::lobby). The rudevav's spins come in packages bought with real money;
// the popup sells one before the bet is chosen when the player has none.
//
// The record is the session's first rudevav's jumbo data. The bet buttons are filled as the
// plain popup fills them (no rudevav marking). The buy text names the package's spins
// ("spins") and its price ("money", "..." until the store's localised price is known; a failed
// price load is tried again every 2 seconds while the popup lives; a record without a shop
// item has no price to load and keeps "..."). Without a record, or with one neither activated
// nor with spins left, the buy view shows: the buy button buys the package (without a record
// it logs the error and buys nothing) and the continue button plays with bet 0. Otherwise the
// active view (the bets) shows. An activated record of the popup's game arriving while the
// popup lives switches to the active view.
//
// Rules: main thread only. Follows JumboRudevavChanged of the feature living at SetBetSizes
// until destroyed.

#include <optional>
#include <string>
#include <string_view>

#include "core/base/RudevavConfig.h"
#include "features/lobby/betselect/RudevavBetSelect.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class LocalizedText;
}  // namespace ui

namespace features::lobby {

class JumboRudevavBetSelect : public RudevavBetSelect {
public:
    using JumboData = core::network::RudevavConfig::JumboData;

    static constexpr std::string_view PricePending = "...";
    static constexpr double PriceRetrySeconds = 2;

    // --- Set in the scene
    ui::LocalizedText* buySpinsText = nullptr;
    ui::DefaultButton* continueButton = nullptr;
    platform::engine::Object* activeView = nullptr;
    platform::engine::Object* buyView = nullptr;

    void SetBetSizes() override;
    // The buy button's action (bound in the template).
    void BuySpins();

    bool InActiveView() const { return _activeShown; }
    const std::optional<JumboData>& Record() const { return _jumboData; }
    // The "money" replacement now.
    const std::string& PriceText() const { return _priceText; }
    int PriceLoads() const { return _priceLoads; }

protected:
    void OnDestroy() override;

private:
    void LoadPrice();
    void OnPriceFailed();
    void WriteBuyText();
    void OnJumboRudevavChanged(const JumboData& data);
    void ShowViews(bool active);

    std::optional<JumboData> _jumboData;
    std::string _priceText{PricePending};
    int _priceLoads = 0;
    bool _activeShown = false;
    platform::engine::Subscription _changed;
    platform::engine::Subscription _continueClicked;
};

}  // namespace features::lobby
