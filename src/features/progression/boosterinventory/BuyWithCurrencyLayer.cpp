/*
 * Fills the layer from two virtual texts and turns a click on the buy button into the currency's
 * own OnTapBuy. SetUp is shared, so a currency supplies only its balance text, its price text and
 * its tap action. The texts are taken once in SetUp, while OnTapBuy reads Feature's wallet afresh,
 * so the decision rests on the amount at the tap and not on the one displayed.
 */
#include "features/progression/boosterinventory/BuyWithCurrencyLayer.h"

#include <cstdio>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/boosterinventory/BalancePanel.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

using core::l10n::CoreExtensionMethods;

}  // namespace

void BuyWithCurrencyLayer::SetUp() {
    if (balance) {
        balance->SetBalance(BalanceText());
        balance->SlideIn();
    }
    const std::string price = PriceText();
    // An empty price leaves both price texts as the content has them.
    if (!price.empty()) {
        if (priceAmount) {
            BalancePanel::RelayoutNextFrame(
                *this, *priceAmount,
                buyBtn ? buyBtn->GetObject().GetComponent<platform::ui::LayoutGroup>() : nullptr,
                price);
        }
        if (buyNowTxt) {
            buyNowTxt->AddReplacement("amount", price);
        }
    }
    if (buyBtn) {
        // The handler holds a Ref instead of this, so a click that arrives after the layer is gone
        // does nothing.
        const platform::engine::Ref<BuyWithCurrencyLayer> self(*this);
        buyBtn->Clicked.Subscribe([self] {
            if (auto* layer = self.Get()) {
                layer->OnTapBuy();
            }
        });
    }
}

std::string BuyWithJokerLayer::BalanceText() const {
    char text[16];
    // The format pads to two digits but does not cut longer numbers: 7 gives 07, 123 gives 123.
    std::snprintf(text, sizeof text, "%02d", Feature::WalletJokers());
    return text;
}

std::string BuyWithJokerLayer::PriceText() const {
    return _data->Buy->Joker ? std::to_string(*_data->Buy->Joker) : std::string();
}

void BuyWithJokerLayer::OnTapBuy() {
    CloseScene();
    const auto price = _data && _data->Buy ? _data->Buy->Joker : std::nullopt;
    if (!price) {
        return;
    }
    // Equal amounts buy: with a price of 5, a wallet of 5 passes and a wallet of 4 goes to the
    // bail-out.
    if (Feature::WalletJokers() < *price) {
        if (auto* data = core::data::DataManager::Running()) {
            data->User().TryJokerBailout(*price, nullptr);
        }
        return;
    }
    if (auto* feature = Feature::Instance()) {
        feature->SendBuyUserBoosterRequest(_data->Type, _data->Multiplier);
    }
}

std::string BuyWithChipsLayer::BalanceText() const {
    return CoreExtensionMethods::ToChipString(Feature::WalletChips(), false, false);
}

std::string BuyWithChipsLayer::PriceText() const {
    return _data->Buy->Chips ? CoreExtensionMethods::ToChipString(*_data->Buy->Chips, false, true)
                             : std::string();
}

void BuyWithChipsLayer::OnTapBuy() {
    CloseScene();
    auto* feature = Feature::Instance();
    if (!feature || !_data || !_data->Buy) {
        return;
    }
    // A missing chip price takes the else branch too, as does a wallet of 499 against a price of
    // 500; a wallet of 500 buys.
    if (_data->Buy->Chips && Feature::WalletChips() >= *_data->Buy->Chips) {
        feature->SendBuyUserBoosterRequest(_data->Type, _data->Multiplier);
    } else {
        feature->OpenBuySpinsLayer(_data, BoosterPurchaseTypes::Chips);
    }
}

}  // namespace features::progression::BoosterInventoryV2
